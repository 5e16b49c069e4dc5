// The grain frames' bench: the chart bench with the message boxes recorded
// (questions answer what Dialogs.Answer says), a small global configuration
// (two sieve sets, a Koehn set, a hydrometer, a flocculant, a rule, a
// curve-area set) and an analysis to bind.
#pragma once

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"

#include <QLineEdit>
#include <QTableView>

#include <initializer_list>

namespace GrainFramesTest {

class GrainBench : public ChartFramesTest::FrameBench {
protected:
    GrainBench()
    {
        // The sieve grids copy their structures from the system's.
        SetQuarvoSystemStructures(Structures.get());
        FreeQuarvoGrainConfiguration();
        TYClass_GrainConfiguration* c = QuarvoGrainConfiguration();
        AddSieveSet(c->FilterSets(), "Coarse", {63, 31.5, 16, 8, 4});
        AddSieveSet(c->FilterSets(), "Standard", {2, 1, 0.5, 0.25, 0.125, 0.063});
        AddSieveSet(c->KoehnSets(), "Koehn", {0.25, 0.125, 0.063});
        auto* rule = c->Idents()->AddClassToCollection<TYClass_GrainConfIdent>();
        rule->SetName(QStringLiteral("DIN 4022"));
        rule->GrainConfIdentRanges()->AddRange(0.002, 0.063, QStringLiteral("U"), QStringLiteral("Silt"));
        auto* areas = c->CurvesAreas()->AddClassToCollection<TYClass_GrainConfCurveAreas>();
        areas->SetName(QStringLiteral("Filter gravel"));
        auto* hydrometer = c->Areometers()->AddClassToCollection<TYClass_GrainConfAreometer>();
        hydrometer->SetName(QStringLiteral("H 1"));
        c->Dispersions()->AddClassToCollection<TYClass_GrainConfDispersion>()->SetName(
            QStringLiteral("Na4P2O7"));
        Main = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
    }
    ~GrainBench() override { SetQuarvoSystemStructures(nullptr); }

    static TYClass_GrainConfFilterSet* AddSieveSet(TYClass_GrainConfFilterSets* Sets, const char* Name,
                                                   std::initializer_list<double> Sizes)
    {
        auto* set = Sets->AddClassToCollection<TYClass_GrainConfFilterSet>();
        set->SetFilterSetName(QString::fromLatin1(Name));
        set->Filters()->FreeAll();
        for (double d : Sizes)
            set->Filters()->AddFilter(d);
        return set;
    }

    // The text a message box was shown with, as Dialogs records it.
    static QString Box(quint32 Caption, TQuarvoMsgDlgType Type, quint32 Text)
    {
        return QStringLiteral("%1|%2|%3").arg(GetResString(Caption)).arg(int(Type)).arg(GetResString(Text));
    }
    QStringList Shown()
    {
        QStringList shown = Dialogs.Shown;
        Dialogs.Shown.clear();
        return shown;
    }

    // Types the text into a grid cell as a user does and confirms it.
    static void TypeCell(QTableView* View, int Row, int Column, const QString& Text)
    {
        QApplication::setActiveWindow(View->window());
        View->setFocus();
        // In edit mode the grid opens the editor as soon as a cell becomes current.
        View->setCurrentIndex(View->model()->index(Row, Column));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor) {
            View->edit(View->currentIndex());
            editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        }
        ASSERT_NE(editor, nullptr) << Row << "," << Column;
        editor->selectAll();
        QTest::keyClicks(editor, Text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    QuarvoPtr<TYClass_SystemStructures> Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    RecordingDialogs Dialogs;
    QuarvoPtr<TYClass_GrainMain> Main;
};

}  // namespace GrainFramesTest
