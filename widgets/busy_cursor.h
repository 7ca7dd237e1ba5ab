// BusyCursor: the hourglass of the database window and its data module, set and reset in pairs.
#pragma once

namespace zlatkor {

class BusyCursor {
public:
    BusyCursor() = default;
    ~BusyCursor() { set(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // Busy twice is still one hourglass, so one reset always clears it.
    void set(bool busy);
    bool isBusy() const { return m_busy; }

private:
    bool m_busy = false;
};

} // namespace zlatkor
