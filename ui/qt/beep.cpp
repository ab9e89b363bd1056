#include "beep.h"

#include <QApplication>

#ifdef TOLVEX_HAVE_CANBERRA
#include <canberra.h>
#endif

namespace tolvex::qt {

#ifdef TOLVEX_HAVE_CANBERRA
namespace {

// One libcanberra context for the life of the program; null where no sound system answers.
ca_context* soundContext()
{
    static ca_context* const context = [] {
        ca_context* created = nullptr;
        if (ca_context_create(&created) != CA_SUCCESS)
            return static_cast<ca_context*>(nullptr);
        return created;
    }();
    return context;
}

} // namespace
#endif

void beep()
{
#ifdef TOLVEX_HAVE_CANBERRA
    // Where the sound theme or the sound system is missing, every attempt fails the same slow
    // way; after the first, the X bell alone answers, at once.
    static bool soundWorks = true;
    if (soundWorks) {
        ca_context* context = soundContext();
        soundWorks = context && ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell-window-system", nullptr) ==
                                    CA_SUCCESS;
        if (soundWorks)
            return;
    }
#endif
    QApplication::beep();
}

} // namespace tolvex::qt
