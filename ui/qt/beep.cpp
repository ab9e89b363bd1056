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
    if (ca_context* context = soundContext();
        context && ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell-window-system", nullptr) == CA_SUCCESS)
        return;
#endif
    QApplication::beep();
}

} // namespace tolvex::qt
