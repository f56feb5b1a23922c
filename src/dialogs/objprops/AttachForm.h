#pragma once

#include "foundation/graphics/BitmapRef.h"
#include "foundation/text/String.h"

#include <QHash>
#include <QIcon>
#include <QWidget>

#include <memory>

class CVxProject;
struct CVxAttachment;

namespace Ui {
class CVxAttachForm;
}

/// The panel of the attachment editing mode: every attached picture as a framed thumbnail with its caption. The
/// selection follows the pins on the plan, captions are edited in place, and an item dragged onto the plan puts its
/// pin there. The panel holds no attachments; an item knows its attachment by its number in the project's list.
class CVxAttachForm : public QWidget {
    Q_OBJECT

public:
    explicit CVxAttachForm(QWidget* parent = nullptr);
    ~CVxAttachForm() override;

    void ShowDock(bool show);
    void ApplyLanguage();

    void FillAttachmentList(const CVxProject& project);
    /// False, adding nothing, when the picture cannot be read.
    bool AddAttachmentToList(const CVxAttachment& attachment, const CVxString& caption, int number);
    /// No item is current when none has that number.
    void SelectAttachmentInList(int number);
    /// Asks for pictures and attaches them.
    void AddAttachments();

private:
    void AttachmentViewSelectionChanged();
    void AttachmentViewTextEdited();
    QIcon GetThumbnail(const CVxString& path);

    const std::unique_ptr<Ui::CVxAttachForm> m_ui;
    QHash<QString, QIcon> m_thumbnails; ///< By the file and its time, so that a fill draws each picture once.
};

/// The panel in a hidden dock at the left of the main window, which the user can neither close nor move.
[[nodiscard]] CVxAttachForm* CreateAttachDock();

/// The picture centred in the icon, one white pixel inside a grey outline, with a fading shadow along the bottom and
/// the right edge.
[[nodiscard]] QImage DrawAttachmentThumbnail(const CVxBitmapRef& picture, const QSize& iconSize);
