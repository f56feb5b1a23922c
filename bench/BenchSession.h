#pragma once

#include "bench/HouseGenerator.h"

#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>

class CVxAppDoc;
class CVxMainWindow;

/// The measured sizes of the house. Textured is the middle house whose rooms are floored with 200 MB of large photos.
enum class EVxBenchSize { Tenth, Middle, Tenfold, Textured };

/// The real main window on the offscreen platform, with a home folder of its own, and the generated houses it works
/// on. There is one for the whole run, since the document is a single instance.
class CVxBenchSession {
public:
    static constexpr int kViewWidth = 1600;
    static constexpr int kViewHeight = 1000;

    /// Starts the window; fails the program when it does not come up.
    CVxBenchSession();
    ~CVxBenchSession();

    static CVxBenchSession& Get();
    static const char* NameOf(EVxBenchSize size);
    static double FactorOf(EVxBenchSize size);

    /// Makes the house of that size, and saves it, the first time it is asked for.
    CVxString HousePath(EVxBenchSize size);
    /// Opens that house unless it is open, with the plan view at 1600 x 1000 showing the whole first floor.
    void Use(EVxBenchSize size);
    /// Opens it again even when it is open.
    void Reopen(EVxBenchSize size);
    /// Closes the open house for an empty project, so that the next opening finds nothing of it.
    void CloseHouse();
    /// Handles the events that are waiting, paint requests among them.
    static void Settle();
    [[nodiscard]] bool WriteHouse(const CVxString& path, EVxBenchSize size);
    /// Opens a house of that size, writes its scene as the 3D view would, and answers the scene's path.
    CVxString WriteScene(const CVxHouseSize& size, const char* name);

    CVxString TempPath(const char* name) const;

    std::unique_ptr<CVxAppDoc> Doc;
    std::unique_ptr<CVxMainWindow> Window;

private:
    void SizeView();

    QTemporaryDir m_folder;
    std::map<EVxBenchSize, CVxString> m_houses;
    std::optional<EVxBenchSize> m_open;
};
