#include "open_dialog.h"

#include "form_layout.h"

#include <QDir>
#include <QFileDialog>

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

} // namespace

QFileDialog* createOpenDialog(QWidget* parent)
{
    auto* dialog = new QFileDialog(parent);
    // Qt's own dialog, so that its texts are those of the Russian translation on any desktop.
    dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::AnyFile);
    QStringList nameFilters;
    for (const layout::FileFilter& filter : layout::fileFilters)
        nameFilters << qtNameFilter(filter);
    dialog->setNameFilters(nameFilters);
    dialog->selectNameFilter(nameFilters.first());
    dialog->setDirectory(initialFolder());
    return dialog;
}

std::optional<QString> chooseFile(QFileDialog* dialog)
{
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog->selectedFiles().first());
}

} // namespace tolvex::qt
