#pragma once

#include "foundation/graphics/Appearance.h"

#include <QHash>

#include <bitset>
#include <unordered_map>

/// What the scene being written has defined so far. There is one for the process: scenes are written one at a time,
/// on the GUI thread, between two calls of ResetVrmlExportState.
struct CVxVrmlExportState {
    static constexpr int kLibraryPrototypeCount = 1200;

    struct Look {
        int EmissiveColor = 0;
        uint32_t MatSpecular = 0;
        int MatShininess = 0;
        CVxAppearance Appearance;

        [[nodiscard]] bool operator==(const Look& other) const;
    };
    /// Of the main layer only, which is all that equal appearances are sure to share.
    struct LookHash {
        size_t operator()(const CVxColorTexture& layer) const { return qHash(layer.TexturePath) ^ layer.Color; }
        size_t operator()(const CVxAppearance& appearance) const { return (*this)(appearance.Main); }
        size_t operator()(const Look& look) const { return (*this)(look.Appearance); }
    };
    /// Equal appearances may still colour their texture differently, and so give another picture.
    struct SameLook {
        bool operator()(const CVxColorTexture& a, const CVxColorTexture& b) const { return a == b; }
        bool operator()(const CVxAppearance& a, const CVxAppearance& b) const { return a.LooksLike(b); }
        bool operator()(const Look& a, const Look& b) const { return a == b; }
    };
    template <typename Key>
    using NamedNodes = std::unordered_map<Key, CVxStringA, LookHash, SameLook>;

    NamedNodes<CVxAppearance> Textures;
    NamedNodes<Look> Appearances;
    NamedNodes<CVxColorTexture> WallColors;
    QHash<CVxStringA, CVxStringA> PartNames;                       ///< By the text of their node.
    QHash<CVxString, CVxStringA> ImportedPrototypes;               ///< Names by file, prototype and fields.
    std::bitset<kLibraryPrototypeCount> DeclaredLibraryPrototypes; ///< By library object id.
    QHash<CVxString, CVxString> CopiedFiles;                       ///< Names in the texture folder, by source path.
    /// Whether texture copies of large pictures are written beside the GUI thread while the scene is written.
    bool WritesTexturesAside = false;
    QHash<CVxString, CVxString> TexturesUnderWay; ///< The copies being written, by picture.
    bool WhiteMaterialWritten = false;
    bool WhiteWallMaterialWritten = false;
    bool BBoxRectWritten = false;
    int LookCounter = 0;
    int FrameCounter = 0;
    int SoundCounter = 0;
    int DefCounter = 0;
    CVxStringA SceneTail;
};

[[nodiscard]] CVxVrmlExportState& GetVrmlExportState();
void ResetVrmlExportState();

/// Numbers for node names, each counted from 1 in every scene.
[[nodiscard]] int NextVrmlDefNumber();
[[nodiscard]] int NextVrmlFrameNumber();
[[nodiscard]] int NextVrmlSoundNumber();

/// The node under a new name, or a reference to it when the scene already holds the same text.
[[nodiscard]] CVxStringA MakeVrmlPartDefUse(const CVxStringA& node);

/// The tail is written after all floors.
void AppendVrmlSceneTail(const CVxStringA& text);
[[nodiscard]] CVxStringA GetVrmlSceneTail();
