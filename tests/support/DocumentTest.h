#pragma once

#include "core/AppDoc.h"
#include "foundation/system/Options.h"
#include "support/FakeAppHelper.h"
#include "support/HouseBuilder.h"

#include <gtest/gtest.h>

/// The recording helper, which also does what the document relies on the window for.
class CVxDocumentHelper : public CVxFakeAppHelper {
public:
    void OnPlanSizeChanged(bool fitToView, bool resizeWindow) override;
};

/// A fresh document with default options and a new project of 500 x 300 cm, ready for input at zoom 1. It is the one
/// that CVxAppDoc::GetInstance answers during the test.
class CVxDocumentTest : public testing::Test {
protected:
    CVxDocumentTest();
    ~CVxDocumentTest() override;

    /// Makes it the open project, unmodified and without undo steps.
    void UseProject(const CVxProject& project);
    /// Puts the part on the current floor without an undo step, and answers its slot.
    int AddPart(const CVxPart& part) { return doc.GetFloor().AddPart(part); }
    int AddBox(const CVxRect& place) { return AddPart(MakePart(EVxPartType::Rectangle, place)); }
    CVxPart& PartAt(int index) { return doc.GetFloor().Parts.at(index); }
    /// Replaces the selection; the last one becomes current.
    void Select(std::initializer_list<int> indexes);
    /// Undoes all there is to undo, and answers the number of steps.
    int UndoAll();

    CVxOptions& options = *CVxOptions::GetInstance();
    CVxDocumentHelper helper;
    CVxAppDoc doc;

private:
    const CVxOptions m_optionsBefore = options;
};
