// The fixture of the log frames' tests: the graphic editor's classes with
// the section's, a section of a few objects without a document, the two
// reports to the section recorded (and still made), the dialogs recorded,
// and a temporary folder.
#pragma once

#include "core/testsupport/RecordingViewHandlers.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/logs/tools/section/SectionToolSupport.h"

#include <QTemporaryDir>

#include <vector>

namespace LogFramesTest {

// One report to the section: the objects' flag, or -1 for the dimension.
using Report = int;
constexpr Report kDimension = -1;

class SectionFixture : public GraphicEditorTest::GraphicEditorFixture {
protected:
    SectionFixture()
    {
        AddQuarvoGraphicsLogsSectionClassRegistration();
        AddQuarvoGraphicsLogsSitePlanClassRegistration();
        RegisterQuarvoClasses();
        Section = TY_Quarvo::CreateRoot<TYClass_Section>();
        FOldReporter = SectionToolReporter();
        SectionToolReporter().ObjectsChanged = [this](TYClass_Section& S, TSectionObjectsChangeFlag F) {
            Reports.push_back(int(F));
            S.SectionObjectsChanged(F);
        };
        SectionToolReporter().DimensionChanged = [this](TYClass_Section& S) {
            Reports.push_back(kDimension);
            S.SectionDimensionChanged(socfl_DimensionChanged);
        };
    }
    ~SectionFixture() override { SectionToolReporter() = FOldReporter; }

    // An object at a calculated (and stored) position.
    TYClass_SectionObject* AddObject(double X, double Y, const QString& Name)
    {
        TYClass_SectionObject* o = Section->SectionObjects()->AddObject();
        o->SetProjectID(QStringLiteral("PRJ001"));
        o->SetLocationID(qint16(Section->SectionObjects()->Count()));
        o->SetLongName(Name);
        o->SetXCoord(X);
        o->SetYCoord(Y);
        o->SetXCalcCoord(X);
        o->SetYCalcCoord(Y);
        return o;
    }
    void AddFreeNode(double X, double Y) { Section->SectionPoints()->AddPoint(0, 0, -1, QString(), Y, X); }
    void AddLinkedNode(TYClass_SectionObject* O)
    {
        O->SetPositionType(spt_direct);
        Section->SectionPoints()->AddPoint(0, 0, O->LocationID(), O->ProjectID(), O->YCalcCoord(),
                                           O->XCalcCoord());
    }
    std::vector<Report> TakeReports()
    {
        std::vector<Report> r;
        r.swap(Reports);
        return r;
    }
    QString File(const QString& Name) const { return Dir.filePath(Name); }

    QuarvoPtr<TYClass_Section> Section;
    std::vector<Report> Reports;
    RecordingDialogs Dialogs;
    QTemporaryDir Dir;

private:
    TSectionReporter FOldReporter;
};

}  // namespace LogFramesTest
