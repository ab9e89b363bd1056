/*
 * Wraps an icon's pictures in an engine that adds a theme name. Every drawing, sizing and pixmap
 * call is passed straight to the wrapped QIcon, while iconName answers with the given name.
 * Because clone copies both the name and the pictures, the copies QIcon makes of its engine keep
 * the name.
 */
#include "named_icon.h"

#include <QIconEngine>
#include <QPainter>

#include <utility>

namespace tolvex::qt {
namespace {

class NamedIconEngine final : public QIconEngine {
public:
    NamedIconEngine(QString name, QIcon pictures) : name_(std::move(name)), pictures_(std::move(pictures)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        pictures_.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pictures_.actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pictures_.pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // QIcon's overload that takes a device pixel ratio, so a scaled screen gets the pictures
        // made for its ratio.
        return pictures_.pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return pictures_.availableSizes(mode, state);
    }
    // The only answer that is not the wrapped icon's: the name given at construction.
    QString iconName() override { return name_; }
    QString key() const override { return QStringLiteral("tolvex-named"); }
    QIconEngine* clone() const override { return new NamedIconEngine(name_, pictures_); }

private:
    QString name_;
    QIcon pictures_;
};

} // namespace

QIcon namedIcon(const QString& themeName, const QIcon& pictures)
{
    return QIcon(new NamedIconEngine(themeName, pictures));
}

} // namespace tolvex::qt
