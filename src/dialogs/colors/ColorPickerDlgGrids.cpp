#include "dialogs/colors/ColorPickerDlg.h"
#include "dialogs/colors/ColorSwatchDlg.h"
#include "foundation/graphics/RecentMaterials.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Folders.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"
#include "ui_ColorPickerDlg.h"
#include "widgets/StandardDialogs.h"

#include <QToolBar>
#include <QToolTip>

namespace {

constexpr size_t kMostFavorites = 30;
constexpr int kMostProjectColors = 20;

/// Defaults take the place of the markers of differing values, which mean nothing outside their selection.
[[nodiscard]] CVxAppearance WithoutMarkers(const CVxAppearance& appearance)
{
    CVxAppearance plain;
    appearance.ApplyMixedTo(plain);
    return plain;
}

bool AskForName(QWidget* parent, const CVxString& title, CVxString& name)
{
    return AskForText(parent, title, Localize("RenameDlg", 2, "Enter new name"), CVxString(name), name);
}

} // namespace

void CVxColorPickerDlg::SetUpGrids()
{
    QToolBar* bar = MakeToolBar(14, Qt::Horizontal);
    bar->addAction(QIcon(":/icons/svg/LayerAdd.svg"), LocalizeQ("Messages", 148, "Add Color"), this,
                   &CVxColorPickerDlg::BtnFavColorAddClick);
    m_removeFavorite = bar->addAction(QIcon(":/icons/svg/LayerRemove.svg"), LocalizeQ("Messages", 149, "Remove Color"),
                                      this, &CVxColorPickerDlg::BtnFavColorRemoveClick);
    m_renameFavorite = bar->addAction(QIcon(":/icons/svg/LayerRename.svg"), LocalizeQ("LayersWindow", 5, "Rename"),
                                      this, &CVxColorPickerDlg::BtnFavColorRenameClick);
    m_ui->favoritesRow->insertWidget(1, bar, 0, Qt::AlignTrailing);
    m_ui->ImgStd->setCursor(MakeDropperCursor());
    connect(m_ui->BtnPantone, &QToolButton::clicked, this, &CVxColorPickerDlg::ChooseFromSwatchBooks);

    m_standardColors.Materials.Items = GetStandardColors();
    m_favorites.Materials.FilePath = GetUserTextureLibPath() + "Favorites/conf.ini";
    m_favorites.Materials.SetFromFavColors(CVxOptions::GetInstance()->FavColors);
    m_favorites.Materials.Load();
    GetRecentMaterials(m_projectColors.Materials, kMostProjectColors);
    for (CVxMaterialItem& item : m_projectColors.Materials.Items) {
        if (item.Appearance.IsMixed())
            item.Appearance = WithoutMarkers(item.Appearance);
    }

    for (CVxColorGrid* grid : {&m_standardColors, &m_favorites, &m_projectColors}) {
        grid->GetLabel()->installEventFilter(this);
        grid->DrawColorGrid();
    }
}

void CVxColorPickerDlg::OnColorGridClick(CVxColorGrid& grid, QPoint point)
{
    const int index = grid.IndexAt(point);
    if (index < 0)
        return;
    const CVxMaterialItem& item = grid.Materials.Items[index];
    if (&grid == &m_standardColors)
        SetColor(item.Appearance.Main.Color);
    else
        ApplyMaterialItem(item);

    if (&grid == &m_favorites)
        SelectFavorite(index);
    else
        grid.Select(index);
}

void CVxColorPickerDlg::UpdateSwatchToolTip(const CVxColorGrid& grid, QPoint point)
{
    const int index = grid.IndexAt(point);
    QStringList lines;
    if (index >= 0) {
        const CVxMaterialItem& item = grid.Materials.Items[index];
        if (!item.Name.IsEmpty())
            lines << item.Name.ToQString();
        if (item.Appearance.IsTiled())
            lines << m_ui->ChkTiling->text();
    }
    grid.GetLabel()->setCursor(index < 0 ? QCursor(Qt::ArrowCursor) : MakeDropperCursor());
    grid.GetLabel()->setToolTip(lines.join('\n'));
    if (lines.isEmpty())
        QToolTip::hideText();
}

void CVxColorPickerDlg::ApplyMaterialItem(const CVxMaterialItem& item)
{
    const CVxAppearance& appearance = item.Appearance;
    const bool editingCheckers = IsTilingOn() && m_ui->RbTileCheckered->isChecked();
    if (m_request.UseTexture) {
        m_texturePath = appearance.Main.TexturePath;
        m_textureId = appearance.TextureId;
        if (!IsSecondTileActive())
            m_textureFlags = appearance.TextureFlags;
    }
    if (IsTilingOffered() && !editingCheckers && appearance.Tiling != EVxTiling::Off) {
        LoadAppearance(appearance);
    } else {
        ActiveTile() = appearance.Main;
        SetTileSize(m_tileWidth, m_tileHeight); // Another product shows the same size as another figure.
    }

    ShowTransparency(appearance.Main.Transparency);
    SetColor(appearance.Main.Color);
    EnforceTiling();
    UpdateTexturePreview();
    UpdateAspectLock();
    UpdateTilingGroup();
}

void CVxColorPickerDlg::SelectFavorite(int index)
{
    m_favorites.Select(index);
    m_removeFavorite->setEnabled(index >= 0);
    m_renameFavorite->setEnabled(index >= 0);
}

void CVxColorPickerDlg::BtnFavColorAddClick()
{
    CVxMaterialItem item(CVxColorTexture(m_color, GetTransparency(), m_texturePath));
    if (!AskForName(this, Localize("Messages", 148, "Add Color"), item.Name))
        return;
    item.Appearance.TextureId = m_textureId;
    item.Appearance = WithoutMarkers(IsTilingOn() ? BuildAppearance() : item.Appearance);

    std::vector<CVxMaterialItem>& items = m_favorites.Materials.Items;
    if (items.size() < kMostFavorites)
        items.push_back(item);
    else
        items[kMostFavorites - 1] = item;
    m_favorites.DrawColorGrid();
}

void CVxColorPickerDlg::BtnFavColorRemoveClick()
{
    std::vector<CVxMaterialItem>& items = m_favorites.Materials.Items;
    items.erase(items.begin() + m_favorites.GetSelected());
    SelectFavorite(-1);
    m_favorites.DrawColorGrid();
}

void CVxColorPickerDlg::BtnFavColorRenameClick()
{
    AskForName(this, Localize("RenameDlg", 1, "Rename"), m_favorites.Materials.Items[m_favorites.GetSelected()].Name);
}

void CVxColorPickerDlg::SaveFavorites()
{
    if (m_favorites.Materials.Save())
        return;
    GetAppHelper().MessageBox(Localize("Messages", 311, "The favorite colors could not be saved.") + "\n" +
                                  m_favorites.Materials.FilePath,
                              Localize("Messages", 33, "Warning"), EVxMsgBox::Warning, this);
}

void CVxColorPickerDlg::ChooseFromSwatchBooks()
{
    CVxColorSwatchDlg books(m_color, this);
    if (books.exec() == Accepted && books.GetChosenColor() != m_color)
        SetColor(books.GetChosenColor());
}
