// Services: the operating-system stand-ins one run of the program works with, handed to windows.
#pragma once

namespace zlatkor {

class Clock;
class Dialer;
class HelpViewer;
class MessageService;
class ProgramStarter;
class ScreenSaverService;
class ShutdownService;
class SoundPlayer;

// Not owned: main() keeps the real set (LinuxServices), a test keeps its fakes.
struct Services {
    MessageService* messages = nullptr;
    ProgramStarter* programs = nullptr;
    ShutdownService* shutdown = nullptr;
    ScreenSaverService* screenSaver = nullptr;
    Dialer* dialer = nullptr;
    HelpViewer* help = nullptr;
    SoundPlayer* sound = nullptr;
    Clock* clock = nullptr;
};

} // namespace zlatkor
