#include "beep.h"

#include <QApplication>

#ifdef TOLVEX_HAVE_CANBERRA
#include <canberra.h>
#include <dlfcn.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace tolvex::qt {

#ifdef TOLVEX_HAVE_CANBERRA
namespace {

// libcanberra and the sound system's libraries it loads in turn are opened at the first beep,
// not linked: most runs of the program never ring, and they would cost memory from the start.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_play) play = nullptr;

    bool load()
    {
        void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        create = reinterpret_cast<decltype(create)>(dlsym(library, "ca_context_create"));
        open = reinterpret_cast<decltype(open)>(dlsym(library, "ca_context_open"));
        play = reinterpret_cast<decltype(play)>(dlsym(library, "ca_context_play"));
        return create && open && play;
    }
};

// Plays the bell through libcanberra on a thread of its own: loading it, reaching the sound
// system, finding the sound in the theme and decoding it take milliseconds, which the alarm must
// not wait for. The thread sleeps until asked to play. Where no sound plays, the X bell sounds
// instead.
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
        Canberra canberra;
        ca_context* context = nullptr;
        if (!canberra.load() || canberra.create(&context) != CA_SUCCESS || canberra.open(context) != CA_SUCCESS)
            works_ = false;
        for (;;) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return pending_ > 0; });
            --pending_;
            lock.unlock();
            if (works_ && canberra.play(context, 0, CA_PROP_EVENT_ID, "bell-window-system", nullptr) != CA_SUCCESS)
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

// Made at the first beep and kept to the end of the program, its thread with it.
SoundPlayer& soundPlayer()
{
    static SoundPlayer* const player = new SoundPlayer;
    return *player;
}

} // namespace
#endif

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
