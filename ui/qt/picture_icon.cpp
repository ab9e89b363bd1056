#include "picture_icon.h"

#include "baked_pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <memory>
#include <vector>

namespace tolvex::qt {
namespace {

struct Entry {
    const BakedPicture* picture;
    QIcon::Mode mode;
};

class PictureIconEngine final : public QIconEngine {
public:
    PictureIconEngine(const QList<Picture>& pictures, QString themeName) : themeName_(std::move(themeName))
    {
        for (const Picture& picture : pictures)
            if (const BakedPicture* baked = bakedPicture(picture.name))
                entries_.push_back({baked, picture.mode});
        pixmaps_ = std::make_shared<std::vector<QPixmap>>(entries_.size());
    }

    // Centred at its own size, as QIcon::paint draws, rather than stretched over the rectangle.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device()->devicePixelRatio();
        QPixmap drawn = pixmap(rect.size() * scale, mode, state);
        drawn.setDevicePixelRatio(scale);
        QRect target(QPoint(), drawn.deviceIndependentSize().toSize());
        target.moveCenter(rect.center());
        painter->drawPixmap(target, drawn);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const Entry* best = bestFor(size, mode);
        return best ? sizeOf(*best).boundedTo(size) : QSize();
    }

    // The smallest picture at least as large as asked for, scaled down to the size; a larger
    // size than any picture gets the largest as it is.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const Entry* best = bestFor(size, mode);
        if (!best)
            return {};
        QPixmap& made = (*pixmaps_)[static_cast<std::size_t>(best - entries_.data())];
        if (made.isNull())
            made = QPixmap::fromImage(imageOf(*best->picture));
        if (made.width() > size.width() || made.height() > size.height())
            return made.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return made;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const Entry& entry : entries_)
            if (entry.mode == modeWithPictures(mode))
                sizes.append(sizeOf(entry));
        return sizes;
    }

    QString iconName() override { return themeName_; }
    QString key() const override { return QStringLiteral("tolvex-pictures"); }
    QIconEngine* clone() const override { return new PictureIconEngine(*this); }

private:
    static QSize sizeOf(const Entry& entry) { return QSize(entry.picture->width, entry.picture->height); }

    // A mode without pictures of its own, such as Active, is drawn with the normal ones.
    QIcon::Mode modeWithPictures(QIcon::Mode mode) const
    {
        const bool has =
            std::any_of(entries_.begin(), entries_.end(), [mode](const Entry& e) { return e.mode == mode; });
        return has ? mode : QIcon::Normal;
    }

    // The picture to draw at `size`, or null when there is none.
    const Entry* bestFor(const QSize& size, QIcon::Mode mode) const
    {
        const QIcon::Mode drawnAs = modeWithPictures(mode);
        const int wanted = std::max(size.width(), size.height());
        const Entry* best = nullptr;
        for (const Entry& entry : entries_) {
            if (entry.mode != drawnAs)
                continue;
            const int candidate = entry.picture->width;
            const int chosen = best ? best->picture->width : 0;
            const bool better = !best || (candidate >= wanted ? chosen < wanted || candidate < chosen
                                                              : chosen < candidate && chosen < wanted);
            if (better)
                best = &entry;
        }
        return best;
    }

    std::vector<Entry> entries_;
    QString themeName_;
    // Made when first drawn, and shared with the engine's copies, which QIcon makes on every
    // change to an icon.
    std::shared_ptr<std::vector<QPixmap>> pixmaps_;
};

} // namespace

QIcon pictureIcon(const QList<Picture>& pictures, const QString& themeName)
{
    return QIcon(new PictureIconEngine(pictures, themeName));
}

} // namespace tolvex::qt
