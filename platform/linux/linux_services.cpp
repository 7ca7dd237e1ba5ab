#include "platform/linux/linux_services.h"

#include "platform/clock.h"
#include "platform/linux/help_browser.h"
#include "platform/linux/process_program_starter.h"
#include "platform/linux/sound_effect_player.h"
#include "platform/linux/systemd_shutdown_service.h"
#include "platform/linux/tel_link_dialer.h"
#include "platform/linux/widget_message_service.h"
#include "platform/linux/xdg_screen_saver_service.h"

namespace zlatkor {

struct LinuxServices::Owned {
    WidgetMessageService messages;
    ProcessProgramStarter programs;
    SystemdShutdownService shutdown;
    XdgScreenSaverService screenSaver;
    TelLinkDialer dialer;
    HelpBrowser help;
    SoundEffectPlayer sound;
    SystemClock clock;
};

LinuxServices::LinuxServices() : m_owned(std::make_unique<Owned>()) {
    m_services.messages = &m_owned->messages;
    m_services.programs = &m_owned->programs;
    m_services.shutdown = &m_owned->shutdown;
    m_services.screenSaver = &m_owned->screenSaver;
    m_services.dialer = &m_owned->dialer;
    m_services.help = &m_owned->help;
    m_services.sound = &m_owned->sound;
    m_services.clock = &m_owned->clock;
}

LinuxServices::~LinuxServices() = default;

} // namespace zlatkor
