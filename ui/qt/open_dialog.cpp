#include "open_dialog.h"

#include "form_layout.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QLineEdit>

namespace tolvex::qt {
namespace {

// Qt reads a filter's patterns from its last parentheses, separated by spaces. The description
// comes first and alone is shown, so "*.htm; *.html" matches both kinds despite its space.
QString qtNameFilter(const layout::FileFilter& filter)
{
    QStringList patterns;
    for (const QString& pattern : QString::fromUtf8(filter.patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        patterns << pattern.trimmed();
    return QString::fromUtf8(filter.description) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

QString initialFolder()
{
    const QString windowsRoot = QStringLiteral("c:\\");
    return QDir(windowsRoot).exists() ? windowsRoot : QDir::homePath();
}

QString withHomeExpanded(const QString& name)
{
    if (name == QStringLiteral("~") || name.startsWith(QStringLiteral("~/")))
        return QDir::homePath() + name.mid(1);
    return name;
}

} // namespace

OpenDialog::OpenDialog(QWidget* parent) : QFileDialog(parent)
{
    // Qt's own dialog, so that its texts are those of the Russian translation on any desktop.
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::AnyFile);
    QStringList nameFilters;
    for (const layout::FileFilter& filter : layout::fileFilters)
        nameFilters << qtNameFilter(filter);
    setNameFilters(nameFilters);
    selectNameFilter(nameFilters.first());
    setDirectory(initialFolder());
}

std::optional<QString> OpenDialog::choose()
{
    chosen_.clear();
    const bool confirmed = exec() == QDialog::Accepted;
    hideCompletionLists();
    if (!confirmed || chosen_.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(chosen_);
}

// Qt's dialog reads a name with a quote in it as a list of quoted names and keeps one of them,
// which is another file; such a name is resolved here as the one name it is.
void OpenDialog::accept()
{
    QLineEdit* name = nameEdit();
    if (!name || !name->text().contains(QLatin1Char('"'))) {
        QFileDialog::accept();
        chosen_ = selectedFiles().value(0);
        return;
    }
    const QFileInfo typed(directory().absoluteFilePath(withHomeExpanded(name->text())));
    if (typed.isDir()) {
        setDirectory(typed.absoluteFilePath());
        name->clear();
        return;
    }
    chosen_ = typed.absoluteFilePath();
    QDialog::accept();
}

QLineEdit* OpenDialog::nameEdit() const
{
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Enter pressed on the list of completions accepts the dialog from within the list's own key
// handling, and the list stayed open over the window once the dialog had gone, taking every key.
void OpenDialog::hideCompletionLists()
{
    for (QCompleter* completer : findChildren<QCompleter*>())
        if (QAbstractItemView* list = completer->popup())
            list->hide();
}

} // namespace tolvex::qt
