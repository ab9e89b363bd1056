#include "beep.h"

#include <QApplication>

#ifdef TOLVEX_HAVE_CANBERRA
#include <canberra.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace tolvex::qt {

#ifdef TOLVEX_HAVE_CANBERRA
namespace {

// Plays the bell through libcanberra on a thread of its own: finding the sound in the theme,
// decoding it and reaching the sound system take milliseconds, which the alarm must not wait
// for. The thread sleeps until asked to play. Where no sound plays, the X bell sounds instead.
class SoundPlayer {
public:
    SoundPlayer() : thread_([this] { run(); }) { thread_.detach(); }

    bool works() const { return works_; }

    void play()
    {
        const std::lock_guard lock(mutex_);
        ++pending_;
        wake_.notify_one();
    }

private:
    void run()
    {
        ca_context* context = nullptr;
        if (ca_context_create(&context) != CA_SUCCESS || ca_context_open(context) != CA_SUCCESS)
            works_ = false;
        for (;;) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return pending_ > 0; });
            --pending_;
            lock.unlock();
            if (works_ && ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell-window-system", nullptr) != CA_SUCCESS)
                works_ = false;
            if (!works_)
                QMetaObject::invokeMethod(qApp, &QApplication::beep, Qt::QueuedConnection);
        }
    }

    std::atomic<bool> works_{true};
    std::mutex mutex_;
    std::condition_variable wake_;
    int pending_ = 0;
    std::thread thread_;
};

// Made once and kept to the end of the program, its thread with it.
SoundPlayer& soundPlayer()
{
    static SoundPlayer* const player = new SoundPlayer;
    return *player;
}

} // namespace
#endif

void prepareBeep()
{
#ifdef TOLVEX_HAVE_CANBERRA
    soundPlayer();
#endif
}

void beep()
{
#ifdef TOLVEX_HAVE_CANBERRA
    // Once the sound has failed, the X bell answers at once.
    if (soundPlayer().works()) {
        soundPlayer().play();
        return;
    }
#endif
    QApplication::beep();
}

} // namespace tolvex::qt
