#include "file_drop.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include <optional>

namespace tolvex::qt {
namespace {

// The path of the first local file among the dragged addresses, as the file system's bytes:
// QUrl keeps an escape that is not UTF-8 as it came, where its text form would replace it.
std::optional<std::string> droppedPath(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty() || !data->urls().first().isLocalFile())
        return std::nullopt;
    const QByteArray escaped = data->urls().first().path(QUrl::FullyEncoded).toLatin1();
    return QByteArray::fromPercentEncoding(escaped).toStdString();
}

class FileDrop final : public QObject {
public:
    FileDrop(QLineEdit* edit, TextField& field) : QObject(edit), field_(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const auto path = droppedPath(drop->mimeData());
            if (!path)
                return QObject::eventFilter(watched, event);
            drop->acceptProposedAction();
            if (event->type() == QEvent::Drop)
                field_.setText(*path);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    TextField& field_;
};

} // namespace

void acceptFileDrops(QLineEdit* edit, TextField& field)
{
    edit->setAcceptDrops(true);
    edit->installEventFilter(new FileDrop(edit, field));
}

} // namespace tolvex::qt
