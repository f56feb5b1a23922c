#pragma once

#include "foundation/ini/ReadIniClient.h"
#include "foundation/text/String.h"

#include <vector>

class CVxIniWriter;

/// The layers of one floor; there is always at least one. Parts name their layer by index, so the operations that
/// change indexes are called through CVxFloor, which renumbers the parts. An index out of range reads as a visible,
/// opaque layer without a name and is ignored by the setters.
class CVxViewLayers : public IVxReadIniClient {
public:
    /// Real plans have tens of layers. The window lists every layer in its menus and panel, and a floor of 100,000
    /// took six seconds to show: a file of more is refused, and so is a command that would add more.
    static constexpr int kMaxLayers = 1000;

    CVxViewLayers() { Reset(); }
    void Reset();

    [[nodiscard]] int GetCount() const { return static_cast<int>(m_layers.size()); }
    [[nodiscard]] bool Contains(int index) const { return index >= 0 && index < GetCount(); }
    /// Also beyond kMaxLayers, which the commands that add layers refuse before: a floor that was quietly cut short
    /// would lose the layers of merged objects.
    void AddLayer(const CVxString& name);
    /// Refuses to remove the only layer. The active index is not adjusted.
    bool RemoveLayer(int index);
    void SwapLayers(int a, int b);
    void MoveLayer(int from, int to);

    [[nodiscard]] CVxString GetName(int index) const;
    void SetName(int index, const CVxString& name);
    [[nodiscard]] bool IsVisible(int index) const { return !Contains(index) || m_layers[index].Visible; }
    void SetVisible(int index, bool visible);
    /// In percent; 0 is opaque.
    [[nodiscard]] int GetTransparency(int index) const { return Contains(index) ? m_layers[index].Transparency : 0; }
    void SetTransparency(int index, int percent);

    [[nodiscard]] bool IsVisibleIn3D(int index) const { return m_visibility3D || IsVisible(index); }
    /// Whether hidden layers are shown in 3D all the same.
    [[nodiscard]] bool GetVisibility3D() const { return m_visibility3D; }
    void SetVisibility3D(bool showHidden) { m_visibility3D = showHidden; }

    /// The layer for a new part: the active one unless it is hidden, then the lowest visible one.
    [[nodiscard]] int GetActiveVisibleLayer() const;

    void WriteToIni(CVxIniWriter& writer, const CVxStringA& section) const;
    /// Reads the current section, and keeps one layer even when the section lists none.
    void ReadSection(CVxIniFileReader& reader);
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

    int Active = 0; ///< May be out of range.

private:
    struct Layer {
        bool Visible = true;
        CVxString Name;
        int Transparency = 0;
    };

    std::vector<Layer> m_layers;
    bool m_visibility3D = true;
};
