#pragma once

#include "model/payloads/PartPayload.h"

/// The `SubType` of a part with stairs.
enum class EVxStairsConstruction { Solid = 0, Slab = 1, OpenTreads = 2, TreadsWithSideBoards = 3 };

/// A straight flight of stairs that rises along the width of its part.
class CVxStairsPayload : public CVxPartPayload {
public:
    static constexpr int kMinSteps = 1;
    static constexpr int kMaxSteps = 100;

    [[nodiscard]] static CVxString GetStaticTypeName() { return "StairsPayload"; }

    [[nodiscard]] CVxString GetTypeName() const override { return GetStaticTypeName(); }
    [[nodiscard]] std::unique_ptr<CVxPartPayload> Clone() const override;
    [[nodiscard]] CVxString GetParams() const override;
    bool SetParams(const CVxString& text) override;
    bool DrawPlan(const CVxPart& part, CVxDC& dc, const CVxIntCorners& corners, const CVxCorners& exactCorners,
                  bool useFrontColor) const override;
    bool DrawSide(const CVxPart& part, CVxDC& dc, EVxViewSide side, EVxUnit unit, const CVxIntCorners& corners,
                  bool useFrontColor, bool exchanged, EVxDrawFlags flags) const override;
    CVxStringA WriteVrml(const CVxPart& part, const CVxStringA& appearanceField, CVxVrmlContext& context,
                         const CVxPart* parent) const override;

    [[nodiscard]] int GetStepCount() const { return m_stepCount; }
    /// Clamped to the range above.
    void SetStepCount(int count);

private:
    int m_stepCount = 10;
};
