#pragma once

#include "foundation/graphics/Appearance.h"

#include <QHash>

#include <bitset>
#include <utility>
#include <vector>

/// What the scene being written has defined so far. There is one for the process: scenes are written one at a time,
/// on the GUI thread, between two calls of ResetVrmlExportState.
struct CVxVrmlExportState {
    static constexpr int kLibraryPrototypeCount = 1200;

    struct Look {
        int EmissiveColor = 0;
        uint32_t MatSpecular = 0;
        int MatShininess = 0;
        CVxAppearance Appearance;

        bool operator==(const Look& other) const;
    };
    /// Appearances can only be compared, so their nodes are found by a linear search.
    template <typename Key>
    using NamedNodes = std::vector<std::pair<Key, CVxStringA>>;

    NamedNodes<CVxAppearance> Textures;
    NamedNodes<Look> Appearances;
    NamedNodes<CVxColorTexture> WallColors;
    QHash<CVxStringA, CVxStringA> PartNames;                       ///< By the text of their node.
    QHash<CVxString, CVxStringA> ImportedPrototypes;               ///< Names by "file" or "file#prototype".
    std::bitset<kLibraryPrototypeCount> DeclaredLibraryPrototypes; ///< By library object id.
    QHash<CVxString, CVxString> CopiedFiles;                       ///< Names in the texture folder, by source path.
    bool WhiteMaterialWritten = false;
    bool WhiteWallMaterialWritten = false;
    bool BBoxRectWritten = false;
    int LookCounter = 0;
    int FrameCounter = 0;
    int SoundCounter = 0;
    int DefCounter = 0;
    CVxStringA SceneTail;
};

CVxVrmlExportState& GetVrmlExportState();
void ResetVrmlExportState();

/// Numbers for node names, each counted from 1 in every scene.
int NextVrmlDefNumber();
int NextVrmlFrameNumber();
int NextVrmlSoundNumber();

/// The node under a new name, or a reference to it when the scene already holds the same text.
CVxStringA MakeVrmlPartDefUse(const CVxStringA& node);

/// The tail is written after all floors.
void AppendVrmlSceneTail(const CVxStringA& text);
CVxStringA GetVrmlSceneTail();
