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

class PictureIconEngine final : public QIconEngine {
public:
    PictureIconEngine(const QList<Picture>& pictures, QString themeName)
        : pictures_(pictures), themeName_(std::move(themeName)),
          read_(std::make_shared<std::vector<QPixmap>>(static_cast<std::size_t>(pictures.size())))
    {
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
        const qsizetype best = bestFor(size, mode);
        return best < 0 ? QSize() : QSize(pictures_[best].size, pictures_[best].size).boundedTo(size);
    }

    // The smallest picture at least as large as asked for, scaled down to the size; a larger
    // size than any picture gets the largest as it is.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const qsizetype best = bestFor(size, mode);
        if (best < 0)
            return {};
        QPixmap& read = (*read_)[static_cast<std::size_t>(best)];
        if (read.isNull())
            read = QPixmap::fromImage(bakedPicture(pictures_[best].name));
        if (read.width() > size.width() || read.height() > size.height())
            return read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return read;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const Picture& picture : pictures_)
            if (picture.mode == modeWithPictures(mode))
                sizes.append(QSize(picture.size, picture.size));
        return sizes;
    }

    QString iconName() override { return themeName_; }
    QString key() const override { return QStringLiteral("tolvex-pictures"); }
    QIconEngine* clone() const override { return new PictureIconEngine(*this); }

private:
    // A mode without pictures of its own, such as Active, is drawn with the normal ones.
    QIcon::Mode modeWithPictures(QIcon::Mode mode) const
    {
        const bool has = std::any_of(pictures_.begin(), pictures_.end(),
                                     [mode](const Picture& picture) { return picture.mode == mode; });
        return has ? mode : QIcon::Normal;
    }

    // The index of the picture to draw at `size`, or -1 when there is none.
    qsizetype bestFor(const QSize& size, QIcon::Mode mode) const
    {
        const QIcon::Mode drawnAs = modeWithPictures(mode);
        const int wanted = std::max(size.width(), size.height());
        qsizetype best = -1;
        for (qsizetype i = 0; i < pictures_.size(); ++i) {
            if (pictures_[i].mode != drawnAs)
                continue;
            if (best < 0) {
                best = i;
                continue;
            }
            const int candidate = pictures_[i].size;
            const int chosen = pictures_[best].size;
            const bool better =
                candidate >= wanted ? chosen < wanted || candidate < chosen : chosen < candidate && chosen < wanted;
            if (better)
                best = i;
        }
        return best;
    }

    QList<Picture> pictures_;
    QString themeName_;
    // Shared with the engine's copies, which QIcon makes on every change to an icon.
    std::shared_ptr<std::vector<QPixmap>> read_;
};

} // namespace

QIcon pictureIcon(const QList<Picture>& pictures, const QString& themeName)
{
    return QIcon(new PictureIconEngine(pictures, themeName));
}

} // namespace tolvex::qt
