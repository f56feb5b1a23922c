#include "app/MainStatusBar.h"
#include "app/MainToolbar.h"
#include "app/panels/Panels.h"
#include "dialogs/output/PartListForm.h"
#include "dialogs/project/MergeProjectDlg.h"
#include "foundation/system/Instance.h"
#include "support/MainWindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileSystemModel>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QTableWidget>
#include <QTest>

// However a project or a change arrives, the window shows every command as the document now has it, and the object
// listing lists the floor as it now is: nothing waits for the selection to change once.

namespace {

using Cmd = EVxCommand;
using Answer = CVxDialogAnswers::Answer;

CVxPartListForm& Listing(CVxMainWindow& window)
{
    return *window.GetPanels().FindForm<CVxPartListForm>(EVxPanel::ObjectListing);
}

/// One line for each action and each row of the listing, so that a difference names itself.
std::set<std::string> TakeShownState(CVxMainWindow& window)
{
    std::set<std::string> lines;
    for (const CVxAction* action : window.findChildren<CVxAction*>()) {
        lines.insert(QString("command %1/%2 %3:%4%5%6")
                         .arg(static_cast<int>(action->GetCommand()))
                         .arg(action->GetSubIndex())
                         .arg(action->GetPlainText(), action->isEnabled() ? "" : " disabled",
                              action->isChecked() ? " checked" : "", action->isVisible() ? "" : " hidden")
                         .toStdString());
    }
    const auto& table = Child<QTableWidget>(Listing(window), "PartView");
    QString headings = "listing headings:";
    for (int column = 0; column < table.columnCount(); ++column) {
        const QTableWidgetItem* heading = table.horizontalHeaderItem(column);
        headings += " | " + (heading ? heading->text() : "-");
    }
    lines.insert(headings.toStdString());
    for (int row = 0; row < table.rowCount(); ++row) {
        QString line = QString("listing row %1:").arg(row);
        for (int column = 0; column < table.columnCount(); ++column) {
            const QTableWidgetItem* item = table.item(row, column);
            line += " | " + (item ? item->text() + (item->isSelected() ? " (selected)" : "") : "-");
        }
        lines.insert(line.toStdString());
    }
    lines.insert("window title: " + window.windowTitle().toStdString());
    lines.insert("status bar: " + window.GetStatusBar()->GetShownText().value_or("(never shown whole)").toStdString());
    return lines;
}

/// What is shown, against what the window makes of the document when it is asked to show everything afresh.
std::string FindStaleStates(CVxMainWindow& window)
{
    QApplication::processEvents(); // What waits for the event loop comes before the user's next step.
    const std::set<std::string> shown = TakeShownState(window);
    window.RefreshCommandStates();
    window.GetStatusBar()->RepaintChanges();
    Listing(window).RefreshListing();
    Listing(window).FlushRefresh();
    const std::set<std::string> fresh = TakeShownState(window);
    std::string report;
    for (const std::string& line : shown) {
        if (!fresh.count(line))
            report += "\n  shown:  " + line;
    }
    for (const std::string& line : fresh) {
        if (!shown.count(line))
            report += "\n  afresh: " + line;
    }
    return report;
}

template <typename Condition>
bool WaitFor(Condition condition)
{
    for (QDeadlineTimer deadline(30000); !condition();) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

/// Chooses the file in the project browser and opens it.
Answer OpenInBrowser(const CVxString& path)
{
    return [=](QDialog& dialog) {
        auto& list = Child<QListView>(dialog, "lstFiles");
        auto& model = *static_cast<QFileSystemModel*>(list.model());
        ASSERT_TRUE(WaitFor([&] { return model.index(path.ToQString()).isValid(); }));
        list.selectionModel()->select(model.index(path.ToQString()), QItemSelectionModel::ClearAndSelect);
        QMetaObject::invokeMethod(&dialog, "on_fileItemOpen");
    };
}

Answer MergeWith(const CVxString& path)
{
    return [=](QDialog& dialog) {
        ASSERT_TRUE(static_cast<CVxMergeProjectDlg&>(dialog).LoadOtherProject(path));
        ClickButton(dialog, QDialogButtonBox::Ok);
    };
}

Answer ClickOk()
{
    return [](QDialog& dialog) { ClickButton(dialog, QDialogButtonBox::Ok); };
}

void DropFile(QWidget& window, const CVxString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path.ToQString())});
    QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject&>(window).event(&drop); // Without a drag that Qt has started itself.
}

class CommandStates : public CVxMainWindowTest {
protected:
    CommandStates()
    {
        options.ShowPartListing = true;
        options.AutoOpenLastProject = false;
        house.GetCurrentFloor().Layers.AddLayer("Furniture");
    }

    /// Runs the step and expects nothing stale after it.
    void Walk(const char* way, const std::function<void()>& step)
    {
        SCOPED_TRACE(way);
        step();
        const std::string stale = FindStaleStates(*window);
        EXPECT_TRUE(stale.empty()) << "stale after " << way << ":" << stale;
    }

    /// The window is the active one again after a dialog, as the window system makes it.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), key, modifiers);
    }

    void SelectBox()
    {
        doc->SelectOnly(HousePart::kBox, true);
        doc->OnSelectionChanged();
    }

    CVxProject house = MakeFurnishedHouse();
    const CVxString flatPath = folder.Path("flat.vnp");
};

TEST_F(CommandStates, AreFreshAfterEveryWayAProjectOrAChangeArrives)
{
    ASSERT_TRUE(MakeTwoRoomFlat().SaveToFile(flatPath));
    Walk("a file on the command line", [&] { StartWith(house); });
    EXPECT_TRUE(ActionOf(Cmd::SelectAll).isEnabled()) << "the box and the label are free objects";

    SelectBox();
    Walk("Ctrl+O", [&] {
        const CVxDialogAnswers answers({ChooseFile(flatPath)});
        Press(Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(doc->FilePath, flatPath);
    });
    EXPECT_FALSE(ActionOf(Cmd::SelectAll).isEnabled());

    Walk("the recent files list", [&] {
        ActionOf(Cmd::RecentFile2).trigger();
        ASSERT_EQ(doc->FilePath, projectPath);
    });
    EXPECT_TRUE(ActionOf(Cmd::SelectAll).isEnabled());
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_GT(doc->GetSelectedCount(), 1) << "Ctrl+A selects at once";
    QGuiApplication::clipboard()->clear();
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("[Vintora Clipboard]")) << "and Ctrl+C copies";

    Walk("a drop onto the window", [&] {
        DropFile(*window, flatPath);
        ASSERT_EQ(doc->FilePath, flatPath);
    });
    Walk("the project browser", [&] {
        options.LastOpenFolder = folder.Path();
        const CVxDialogAnswers answers({OpenInBrowser(projectPath)});
        window->ProcessCommand(Cmd::BrowseProjects);
        ASSERT_EQ(doc->FilePath, projectPath);
    });

    SelectBox();
    Walk("Merge Projects", [&] {
        const CVxDialogAnswers answers({MergeWith(flatPath)});
        window->ProcessCommand(Cmd::MergeProjects);
        ASSERT_TRUE(doc->CanUndo());
    });
    Walk("Undo", [&] { Press(Qt::Key_Z, Qt::ControlModifier); });
    Walk("Redo", [&] { Press(Qt::Key_Y, Qt::ControlModifier); });

    for (const Cmd end : {Cmd::AcceptChanges, Cmd::DiscardChanges}) {
        SelectBox();
        Walk(end == Cmd::AcceptChanges ? "the wall editor closed with Accept" : "the wall editor closed with Cancel",
             [&] {
                 Press(Qt::Key_F8);
                 ASSERT_TRUE(doc->IsModeActive(EVxEditingMode::Wall));
                 window->ProcessCommand(end);
                 ASSERT_FALSE(doc->ActiveEditor);
             });
        SelectBox();
        Walk(end == Cmd::AcceptChanges ? "the side editor closed with Accept" : "the side editor closed with Cancel",
             [&] {
                 const CVxDialogAnswers answers({[](QDialog& dialog) { ClickButton(dialog, "BtnTop"); }});
                 window->ProcessCommand(Cmd::EditFromSide);
                 ASSERT_TRUE(doc->IsModeActive(EVxEditingMode::Side));
                 window->ProcessCommand(end);
                 ASSERT_FALSE(doc->ActiveEditor);
             });
        // The other modes end on the same way as the side editor's.
        for (const auto& [mode, start] : {std::pair(EVxEditingMode::Terrain, Cmd::TerrainEditor),
                                          {EVxEditingMode::Annotations, Cmd::Annotations},
                                          {EVxEditingMode::Viewpoints, Cmd::Explore3DSetup}}) {
            SelectBox();
            const std::string way = doc->GetCommandName(start).ToQString().toStdString() +
                                    (end == Cmd::AcceptChanges ? " closed with Accept" : " closed with Cancel");
            Walk(way.c_str(), [&] {
                window->ProcessCommand(start);
                ASSERT_TRUE(doc->IsModeActive(mode));
                window->ProcessCommand(end);
                ASSERT_FALSE(doc->ActiveEditor);
            });
        }
    }

    SelectBox();
    Walk("Object Properties", [&] {
        const CVxDialogAnswers answers({[](QDialog& dialog) {
            TypeInto(dialog, "EdCaption", "Chest");
            ClickButton(dialog, QDialogButtonBox::Ok);
        }});
        Press(Qt::Key_Return, Qt::AltModifier);
        ASSERT_EQ(doc->GetFloor().Parts[HousePart::kBox].Caption, "Chest");
    });
    Walk("Project Properties changing the unit", [&] {
        const CVxDialogAnswers answers({[](QDialog& dialog) {
            Child<QComboBox>(dialog, "CbUnitText").setCurrentIndex(static_cast<int>(EVxUnit::Inch));
            ClickButton(dialog, QDialogButtonBox::Ok);
        }});
        window->ProcessCommand(Cmd::ProjectProperties);
        ASSERT_EQ(doc->Project.Unit, EVxUnit::Inch);
    });
    Walk("Undo of the unit", [&] { Press(Qt::Key_Z, Qt::ControlModifier); });
    Walk("Redo of the unit", [&] { Press(Qt::Key_Y, Qt::ControlModifier); });
    Walk("Project Properties changing the unit back", [&] {
        const CVxDialogAnswers answers({[](QDialog& dialog) {
            Child<QComboBox>(dialog, "CbUnitText").setCurrentIndex(static_cast<int>(EVxUnit::Centimetre));
            ClickButton(dialog, QDialogButtonBox::Ok);
        }});
        window->ProcessCommand(Cmd::ProjectProperties);
        ASSERT_EQ(doc->Project.Unit, EVxUnit::Centimetre);
    });
    Walk("the transformations converting the unit", [&] {
        const CVxDialogAnswers answers({[](QDialog& dialog) {
            Child<QComboBox>(dialog, "CbUnitFrom").setCurrentIndex(static_cast<int>(EVxUnit::Centimetre));
            Child<QComboBox>(dialog, "CbUnitTo").setCurrentIndex(static_cast<int>(EVxUnit::Inch));
            ClickButton(dialog, "BtnConvert");
        }});
        window->ProcessCommand(Cmd::Transformations);
        ASSERT_EQ(doc->Project.Unit, EVxUnit::Inch);
    });
    Walk("Undo of the conversion", [&] { Press(Qt::Key_Z, Qt::ControlModifier); });
    Walk("Add New Floor", [&] {
        const CVxDialogAnswers answers({AnswerMessage("inner walls", QMessageBox::No)});
        window->ProcessCommand(Cmd::AddFloor);
        ASSERT_EQ(doc->Project.GetFloorCount(), 3);
    });
    Walk("Remove Floor", [&] {
        const CVxDialogAnswers answers({AnswerMessage("remove current floor", QMessageBox::Yes)});
        window->ProcessCommand(Cmd::RemoveFloor);
        ASSERT_EQ(doc->Project.GetFloorCount(), 2);
    });
    Walk("the rooms dialog", [&] {
        const CVxDialogAnswers answers({[](QDialog& dialog) {
            TypeInto(dialog, "EdName", "Hall");
            ClickButton(dialog, QDialogButtonBox::Ok);
        }});
        Press(Qt::Key_F7);
    });

    Walk("New Project", [&] {
        const CVxDialogAnswers answers({AnswerMessage("not saved", QMessageBox::No), [](QDialog& wizard) {
                                            ClickButton(wizard, "Rd1Apartment");
                                            ClickButton(wizard, QDialogButtonBox::Ok);
                                        }});
        window->ProcessCommand(Cmd::NewProject);
        ASSERT_TRUE(doc->FilePath.IsEmpty());
    });
    EXPECT_FALSE(ActionOf(Cmd::SelectAll).isEnabled());
    Walk("the new room wizard", [&] {
        doc->Project.Modified = false;
        const CVxDialogAnswers answers({[](QDialog& wizard) {
                                            ClickButton(wizard, "Rd1OneRoom");
                                            ClickButton(wizard, QDialogButtonBox::Ok);
                                        },
                                        ClickOk()});
        window->ProcessCommand(Cmd::NewProject);
    });

    Walk("the recovery after a crash", [&] {
        doc->Project.Modified = false;
        {
            const CVxDialogAnswers answers({ChooseFile(projectPath)});
            Press(Qt::Key_O, Qt::ControlModifier);
        }
        AddBox();
        window->AutoSaveProject();
        const QByteArray copy = ReadFileBytes(GetAutoSaveFileName());
        Quit();
        WriteFileBytes(GetAutoSaveFileName(), copy);
        const CVxDialogAnswers recovery({AnswerMessage("Automatically saved project was found.", QMessageBox::Yes)});
        Start();
        ASSERT_TRUE(doc->Project.IsModified());
    });
    EXPECT_TRUE(ActionOf(Cmd::Save).isEnabled());
}

TEST_F(CommandStates, FollowEveryChangeOfAPartsLockLayerVisibilityAndType)
{
    StartWith(house);
    doc->SelectOnly(HousePart::kBox, true);
    doc->SelectPart(HousePart::kLabel, true);
    doc->OnSelectionChanged();
    // Locking offers a password, which is left out.
    const auto lockAgainstUngrouping = [](bool locked) {
        std::deque<Answer> answers = {[locked](QDialog& dialog) {
            auto& check = Child<QCheckBox>(dialog, "ChkLockGroup");
            if (check.isChecked() != locked)
                check.click();
            ClickButton(dialog, QDialogButtonBox::Ok);
        }};
        if (locked)
            answers.emplace_back([](QDialog& password) { password.reject(); });
        return answers;
    };
    int group = -1;
    const auto toggleLayer = [this](int row) {
        auto& layers = Child<QListWidget>(*window, "LvLayers");
        QListWidgetItem& item = *layers.item(row);
        item.setCheckState(item.checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    };

    const struct {
        const char* Change;
        std::function<void()> Make;
        bool UngroupEnabled;
    } changes[] = {
        {"grouped",
         [&] {
             window->ProcessCommand(Cmd::Group);
             group = doc->SelectedIndex;
         },
         true},
        {"locked against ungrouping from the menu",
         [&] {
             const CVxDialogAnswers answers(lockAgainstUngrouping(true));
             window->ProcessCommand(Cmd::Properties);
         },
         false},
        {"unlocked from the menu",
         [&] {
             const CVxDialogAnswers answers(lockAgainstUngrouping(false));
             window->ProcessCommand(Cmd::Properties);
         },
         true},
        {"locked against ungrouping by a double click",
         [&] {
             const CVxDialogAnswers answers(lockAgainstUngrouping(true));
             doc->ShowPartProperties();
         },
         false},
        {"unlocked by a double click",
         [&] {
             const CVxDialogAnswers answers(lockAgainstUngrouping(false));
             doc->ShowPartProperties();
         },
         true},
        {"locked", [&] { window->ProcessCommand(Cmd::Lock); }, true},
        {"locked in size", [&] { window->ProcessCommand(Cmd::LockSize); }, true},
        {"unlocked", [&] { window->ProcessCommand(Cmd::Unlock); }, true},
        {"locked in the core", [&] { doc->SetSelectionLock(EVxPartLock::Ungroup, {}); }, false},
        {"unlocked in the core", [&] { doc->SetSelectionLock({}, EVxPartLock::Ungroup); }, true},
        {"placed on another layer", [&] { window->ProcessCommand(Cmd::PlaceToLayer, 1); }, true},
        {"its layer hidden in the layers panel", [&] { toggleLayer(0); }, false},
        {"its layer shown again", [&] { toggleLayer(0); }, false},
        {"selected again", [&] { doc->SelectOnly(group, true), doc->OnSelectionChanged(); }, true},
        {"placed on another layer in the core", [&] { doc->MoveSelectionToLayer(0); }, true},
        {"ungrouped", [&] { window->ProcessCommand(Cmd::Ungroup); }, false},
    };
    for (const auto& change : changes) {
        Walk(change.Change, change.Make);
        EXPECT_EQ(ActionOf(Cmd::Ungroup).isEnabled(), change.UngroupEnabled) << change.Change;
    }
}

} // namespace
