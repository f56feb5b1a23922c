#pragma once

#include "widgets/DraggableListWidget.h"

#include <QCache>

#include <functional>
#include <optional>
#include <vector>

/// A grid of pictures with their names, whose columns share the width. Pictures are drawn when first seen, and kept.
/// Each tile has a key, which is its item's data for `Qt::UserRole`.
class CVxTileList : public CVxDraggableListWidget {
    Q_OBJECT

public:
    struct Tile {
        int Key = 0;
        QString Name;
        bool Draggable = false;
    };

    struct Shape {
        int MinWidth = 0;
        int PictureSize = 0;
        int TextLines = 0; ///< For the name and the detail together.
    };

    explicit CVxTileList(QWidget* parent = nullptr);

    void SetShape(const Shape& shape);
    /// Shown while there are no tiles.
    void SetEmptyText(const QString& text);
    void ShowTiles(const std::vector<Tile>& tiles);
    /// For when the keys have come to mean something else.
    void ForgetPictures();

    [[nodiscard]] static int GetKey(const QListWidgetItem& item) { return item.data(Qt::UserRole).toInt(); }
    [[nodiscard]] std::optional<int> GetCurrentKey() const;
    void SelectKey(int key);

    std::function<QPixmap(int key)> DrawPicture;
    std::function<QString(int key)> GetDetail; ///< A fainter line below the name; may be unset.

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void startDrag(Qt::DropActions actions) override;

private:
    class Delegate;

    QPixmap GetPicture(int key);
    void FitColumns();

    Shape m_shape;
    QString m_emptyText;
    QCache<int, QPixmap> m_pictures;
};
