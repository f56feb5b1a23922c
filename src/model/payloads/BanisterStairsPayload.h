#pragma once

#include "model/payloads/PartPayload.h"

/// A row of round bars under a handrail that rises along the width of its part.
class CVxBanisterStairsPayload : public CVxPartPayload {
public:
    static constexpr int kMinBars = 2;
    static constexpr int kMaxBars = 100;

    [[nodiscard]] static CVxString GetStaticTypeName() { return "BanisterStairsPayload"; }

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

    [[nodiscard]] int GetBarCount() const { return m_barCount; }
    /// Clamped to the range above.
    void SetBarCount(int count);
    /// The height of the rail above the lowest step as a share of `ZHeight`; the rest is the rise of the stairs.
    [[nodiscard]] double GetRailRatio() const { return m_railRatio; }
    void SetRailRatio(double ratio) { m_railRatio = ratio; }

private:
    int m_barCount = 5;
    double m_railRatio = 9.0 / 14;
};
