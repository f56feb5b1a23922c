#pragma once

#include "dialogs/colors/ColorGrid.h"
#include "dialogs/colors/ColorPlane.h"
#include "dialogs/colors/PreviewTextures.h"
#include "dialogs/library/TextureDialogDelegate.h"
#include "foundation/graphics/ColorPickData.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QMouseEvent;
class QToolBar;
struct CVxTextureLibItem;

namespace Ui {
class CVxColorPickerDlg;
}

/// Lets the user choose a colour and whatever else the request asks for: style, line thickness, transparency, texture
/// and tiling. A value that differs among several objects keeps its marker until the user changes its control.
/// Other dialogs open it through `CVxAppDoc::ChooseAppearance`.
class CVxColorPickerDlg : public QDialog, public CVxTextureDialogDelegate {
    Q_OBJECT

public:
    CVxColorPickerDlg(const CVxColorPickData& request, QWidget* parent);
    ~CVxColorPickerDlg() override;

    /// Meaningful after OK.
    void GetResult(CVxColorPickData& result) const { result = m_result; }

    void accept() override;
    void OnTextureChosen(const CVxString& path, double tileWidth, EVxTextureFlags flags,
                         const CVxString& itemId) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The request and the result (ColorPickerDlg.cpp)

    void ApplyLanguage();
    QToolBar* MakeToolBar(int iconSize, Qt::Orientation orientation);
    void PrepareColorPicking();
    void InitFromRecord();
    void InitLineAndFillRows();
    /// Follows every change of the colour. The field that is being typed in keeps its text.
    void UpdateAll(const QLineEdit* typedIn = nullptr);
    [[nodiscard]] CVxAppearance BuildAppearance() const;
    [[nodiscard]] CVxColorPickData BuildResult() const;

    // The colour and its controls (ColorPickerDlgModels.cpp)

    void SetUpColorControls();
    void SetColor(uint32_t color, const QLineEdit* typedIn = nullptr);
    void SetHsl(const CVxHsl& hsl, const QLineEdit* typedIn = nullptr);
    /// The components are red, green and blue, or hue, saturation and lightness.
    [[nodiscard]] int GetComponent(int index) const;
    [[nodiscard]] int GetComponentRange(int index) const;
    void SetComponent(int index, int value, const QLineEdit* typedIn = nullptr);
    /// `kMixedNumber` while it differs.
    [[nodiscard]] int GetTransparency() const;
    void ShowTransparency(int percent);
    void UpdateColorFields(const QLineEdit* typedIn = nullptr);
    void RedrawSliders();
    void DrawColorPlane();
    void DrawResultPreview();
    void OnSliderMouse(const QLabel* slider, int x);
    void OnPlaneMouse(const QMouseEvent& event);

    // Standard, favourite and project colours (ColorPickerDlgGrids.cpp)

    void SetUpGrids();
    void OnColorGridClick(CVxColorGrid& grid, QPoint point);
    void UpdateSwatchToolTip(const CVxColorGrid& grid, QPoint point);
    void ApplyMaterialItem(const CVxMaterialItem& item);
    void SelectFavorite(int index);
    void BtnFavColorAddClick();
    void BtnFavColorRemoveClick();
    void BtnFavColorRenameClick();
    void SaveFavorites();
    void ChooseFromSwatchBooks();

    // The texture (ColorPickerDlgTexture.cpp)

    void SetUpTextureControls();
    [[nodiscard]] bool HasTwoColorTexture() const { return m_textureFlags.testFlag(EVxTextureFlag::TwoColors); }
    [[nodiscard]] bool HasTintedTexture() const
    {
        return HasTwoColorTexture() || m_textureFlags.testFlag(EVxTextureFlag::Tinted);
    }
    void UpdateTexturePreview();
    void ImgTextureClick();
    void BtnTextureRemoveClick();
    void BtnTextureColorPickClick();

    // The tiles (ColorPickerDlgTiling.cpp)

    void SetUpTilingControls();
    [[nodiscard]] bool IsTilingOffered() const;
    [[nodiscard]] bool IsTilingOn() const;
    void SwitchTilingOn();
    /// Where the request wants every texture tiled, ties the check box to the texture.
    void EnforceTiling();
    void LoadAppearance(const CVxAppearance& appearance);
    void StoreTiling(CVxAppearance& appearance) const;
    void UpdateTilingGroup();
    void UpdatePatternControls();

    /// The library item of the texture, when it gives the size of the real tiles that its picture shows.
    [[nodiscard]] const CVxTextureLibItem* FindProduct() const;
    /// Takes the size of one repeat of the texture; the fields show that of the product's tile, if there is one.
    void SetTileSize(double width, double height, const QLineEdit* typedIn = nullptr);
    void EdTileWidthChange();
    void EdTileHeightChange();
    void UpdateAspectLock();

    [[nodiscard]] bool IsSecondTileActive() const;
    CVxColorTexture& ActiveTile() { return m_tiles[IsSecondTileActive()]; }
    void LoadActiveTile();
    void UpdateTileColorControls();
    void UpdateTileColorSwatches();
    void UpdateTilingPreviews();
    void UpdateJointPreviews();

    const std::unique_ptr<Ui::CVxColorPickerDlg> m_ui;
    const CVxColorPickData m_request;
    CVxColorPickData m_result;

    uint32_t m_initialColor; ///< The left half of the result preview.
    uint32_t m_color;
    CVxHsl m_hsl; ///< Held beside the colour, so that the hue survives a grey.
    uint32_t m_colorBeforePicking = kColorBlack;
    CVxColorPlane m_plane;
    EVxPlaneArea m_planeDrag = EVxPlaneArea::None;

    CVxColorGrid m_standardColors;
    CVxColorGrid m_favorites;
    CVxColorGrid m_projectColors;
    QAction* m_removeFavorite = nullptr;
    QAction* m_renameFavorite = nullptr;

    CVxColorTexture m_tiles[2];
    CVxString m_texturePath; ///< The one shown: the active tile's, or the one that both share.
    CVxString m_textureId;
    EVxTextureFlags m_textureFlags;
    CVxPreviewTextures m_textures;
    QAction* m_removeTexture = nullptr;
    QAction* m_colorFromTexture = nullptr;

    double m_tileWidth = 0; ///< In the project's unit; `kMixedNumber` while it differs.
    double m_tileHeight = 0;
    double m_textureAspect = 1; ///< Width over height, as the aspect lock keeps it.
    double m_tileAspect = 1;    ///< Of the size shown.
};
