#include "model/parts/PartSlots.h"
#include "support/PartText.h"

#include <gtest/gtest.h>

namespace {

/// One letter for the type of each part, with its sub-parts in brackets.
std::string Outline(const std::vector<CVxPart>& parts)
{
    std::string text;
    for (const CVxPart& part : parts) {
        text += static_cast<char>(PartTypeToKeyword(part.Type).GetAt(0));
        if (!part.SubParts.empty())
            text += "(" + Outline(part.SubParts) + ")";
    }
    return text;
}

CVxStringA Section(const char* type, const CVxStringA& keys = {})
{
    return CVxStringA::Formatted("[Part]\nType=%s\n%s\n", type, keys.ReplaceAll(" ", "\n"));
}

} // namespace

TEST(PartLoader, GroupsEndByCountOrInOldFilesByTheirId)
{
    const CVxStringA box = Section("Rectangle");
    const CVxStringA member = Section("Hexagon", "GroupID=5");
    const auto group = [](const char* keys) { return Section("ComplexObject", keys); };
    const CVxStringA table = Section("Table", "SubType=513 SubPartCount=1");
    const struct {
        int version;
        CVxStringA text;
        const char* outline;
    } cases[] = {
        {956, group("SubPartCount=2") + group("SubPartCount=1") + box + box + box, "C(C(R)R)R"},
        {956, group("") + box, "CR"},
        {956, group("SubPartCount=-1") + box, "CR"},
        {956, group("SubPartCount=2000000000") + box + box, "C(RR)"},
        {956, table + box + box, "T(RL)R"},
        {956, group("SubPartCount=1") + table + box + box, "C(T(RL))R"},
        {899, group("GroupID=5") + member + member + box + member, "C(HH)RH"},
        {899, table + box, "T(LL)R"},
    };
    for (const auto& [version, text, outline] : cases)
        EXPECT_EQ(Outline(ReadPartsText(text, version)), outline) << text;
}

TEST(PartLoader, NestingIsLimited)
{
    const QByteArray text = Section("ComplexObject", "SubPartCount=1").ToQByteArray().repeated(200);
    const std::vector<CVxPart> parts = ReadPartsText(text);
    size_t depth = 0;
    for (const CVxPart* part = &parts.at(0); !part->SubParts.empty(); part = &part->SubParts[0])
        ++depth;
    EXPECT_EQ(depth, CVxPartLoader::kMaxGroupDepth);
}

TEST(PartLoader, AnswersTopLevelPartsAndLeavesEarlierOnesAlone)
{
    std::vector<CVxPart> parts{MakeTestPart(EVxPartType::Table)};
    CVxPartLoader loader(parts, kFileVersion);
    CVxPart group = MakeTestPart(EVxPartType::ComplexObject);
    group.SubPartCount = 1;
    int index = -1;
    const CVxPart* stored = loader.AddPart(group, &index);
    EXPECT_EQ(stored, &parts.at(1));
    EXPECT_EQ(loader.GetOpenGroup(), stored);
    EXPECT_EQ(loader.AddPart(CVxPart(), &index), nullptr);
    EXPECT_EQ(index, 1);
    loader.FinishParts();
    EXPECT_EQ(Outline(parts), "TC(R)");
}

TEST(PartSlots, FreeSlotsAreResetAndHandedOutAgain)
{
    CVxPartSlots parts(3, MakeTestPart(EVxPartType::Circle));
    parts[1].Used = false;
    int index = -1;
    EXPECT_EQ(parts.NewPart(&index).Type, EVxPartType::Rectangle);
    EXPECT_EQ(index, 1);
    parts.NewPart(&index, false, 2);
    EXPECT_EQ(index, 3);
    parts.NewPart(&index, true);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(parts.GetUsedCount(), 2);
}
