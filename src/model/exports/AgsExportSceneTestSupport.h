// The AGS export's scene without a test framework, for its tests and its
// benchmark: layouts of a configuration in memory (the PROJ, UNIT, TYPE,
// ABBR and LOCA layouts an administrator would place), query nodes and
// boreholes with their ground descriptions.
#pragma once

#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/exports/IQuarvoAgsLayoutLines.h"
#include "model/exports/TYClass_PublicationMethodExportAGS.h"
#include "model/publications/ExportNodeTestSupport.h"
#include "model/publications/IQuarvoPublicationNode.h"

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace AgsExportTest {

inline constexpr char kAgsTestProject[] = "P100";
// A query node with its result objects, or one object.
using TNode = TExportTestNode<pubq_CanAGSExport, kAgsTestProject>;

inline QString Q(const char* S)
{
    return QString::fromUtf8(S);
}
inline QString L(std::initializer_list<const char*> V)
{
    QStringList out;
    for (const char* v : V)
        out.append(QLatin1Char('"') + Q(v).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                   QLatin1Char('"'));
    return out.join(QLatin1Char(','));
}

// The configuration's layouts in memory: each a group with the lines it
// gives for a set of objects.
class TFakeLayouts : public IQuarvoAgsLayoutLines {
public:
    struct TEntry {
        TQuarvoAgsLayout Layout;
        std::function<QStringList(const QList<IQuarvoPublicationNode*>&)> Lines;
    };
    bool HasReport = true;
    std::vector<TEntry> Entries;
    // The objects each layout was filled with, by index.
    std::map<int, QList<IQuarvoPublicationNode*>> Filled;

    bool HasExportReport() const override { return HasReport; }
    QList<TQuarvoAgsLayout> Layouts() const override
    {
        QList<TQuarvoAgsLayout> out;
        for (const TEntry& e : Entries)
            out.append(e.Layout);
        return out;
    }
    void AppendLines(int Index, const QList<IQuarvoPublicationNode*>& Objects, QStringList& Lines) override
    {
        Filled[Index] = Objects;
        Lines << Entries.at(size_t(Index)).Lines(Objects);
    }
    void Add(const char* Group, std::function<QStringList(const QList<IQuarvoPublicationNode*>&)> F,
             const char* Locations = "")
    {
        Entries.push_back({{Q(Group) + QStringLiteral(" layout"), Q(Group), Q(Locations)}, std::move(F)});
    }
    static QStringList Fixed(std::initializer_list<QString> Lines) { return QStringList(Lines); }

    // PROJ, UNIT, TYPE, GEOL, ABBR (the six standard headings), LOCA.
    static std::unique_ptr<TFakeLayouts> Standard()
    {
        auto f = std::make_unique<TFakeLayouts>();
        f->Add("PROJ", [](const QList<IQuarvoPublicationNode*>&) {
            return Fixed({L({"GROUP", "PROJ"}), L({"HEADING", "PROJ_ID", "PROJ_NAME"}), L({"UNIT", "", ""}),
                          L({"TYPE", "ID", "X"}), L({"DATA", "P100", "Ring road"})});
        });
        f->Add("UNIT", [](const QList<IQuarvoPublicationNode*>&) {
            return Fixed({L({"GROUP", "UNIT"}), L({"HEADING", "UNIT_UNIT", "UNIT_DESC"}), L({"UNIT", "", ""}),
                          L({"TYPE", "X", "X"}), L({"DATA", "m", "metre"}),
                          L({"DATA", "yyyy-mm-dd", "date"})});
        });
        f->Add("TYPE", [](const QList<IQuarvoPublicationNode*>&) {
            return Fixed({L({"GROUP", "TYPE"}), L({"HEADING", "TYPE_TYPE", "TYPE_DESC"}), L({"UNIT", "", ""}),
                          L({"TYPE", "X", "X"}), L({"DATA", "ID", "Identifier"}), L({"DATA", "X", "Text"}),
                          L({"DATA", "PA", "Listed in ABBR"}), L({"DATA", "2DP", "Two decimals"}),
                          L({"DATA", "DT", "Date"})});
        });
        f->Add("GEOL", nullptr);
        f->Add("ABBR", [](const QList<IQuarvoPublicationNode*>&) {
            return Fixed(
                {L({"GROUP", "ABBR"}),
                 L({"HEADING", "ABBR_HDNG", "ABBR_CODE", "ABBR_DESC", "ABBR_LIST", "ABBR_REM", "FILE_FSET"}),
                 L({"UNIT", "", "", "", "", "", ""}), L({"TYPE", "X", "X", "X", "X", "X", "X"}),
                 L({"DATA", "LOCA_TYPE", "CP", "Cable percussion", "", "", ""})});
        });
        f->Add("LOCA", [](const QList<IQuarvoPublicationNode*>& Objects) {
            QStringList out = {L({"GROUP", "LOCA"}), L({"HEADING", "LOCA_ID", "LOCA_TYPE", "LOCA_NATE"}),
                               L({"UNIT", "", "", "m"}), L({"TYPE", "ID", "PA", "2DP"})};
            for (IQuarvoPublicationNode* o : Objects)
                out << QStringLiteral("\"DATA\",\"%1\",\"CP\",\"%2.00\"")
                           .arg(o->PublicationCaption())
                           .arg(523100 + o->LOC_ID());
            return out;
        });
        return f;
    }
};

// A borehole "BHn": layers down to the bottoms, each with a description,
// a ground unit and (when given) a legend number "10n" of name "Sand".
inline QuarvoPtr<TYClass_UGL_Borehole>
MakeAgsTestBorehole(const QString& AName, const std::vector<double>& Bottoms, bool Legends = true)
{
    QuarvoPtr<TYClass_UGL_Borehole> b = TY_Quarvo::CreateRoot<TYClass_UGL_Borehole>();
    int n = 0;
    for (double bottom : Bottoms) {
        auto* layer = b->LayerData()->UGL_Layers()->AddClassToCollection<TYClass_UGL_Layer>();
        layer->SetBottom(bottom);
        layer->SetDescription(QStringLiteral("Layer %1 of %2").arg(++n).arg(AName));
        layer->SetGroundUnit(QStringLiteral("Q"));
        if (Legends) {
            layer->UGL_Description()->YLQ_RESULT = QStringLiteral("10%1.0").arg(n);
            layer->UGL_Description()->YLQ_NAME = QStringLiteral("Sand");
            // A description starts with its main ground type.
            TYClass_UGL_GroundType* type = layer->UGL_Description()->MainGroundType();
            auto* p = type->UGL_Properties()->AddClassToCollection<TYClass_UGL_Property>();
            p->SetPropertyGUID(26);
            p->SetPropValue(QStringLiteral("sand"));
        }
    }
    return b;
}

// The method's settings of the tests and the benchmark: a fixed clock, the
// TRAN row, configuration and target file, the fake layouts (read when the
// run asks, so a test may replace them before) and the boreholes by location.
inline void ConfigureAgsTestMethod(TYClass_PublicationMethodExportAGS& M, IQuarvoPublicationNode& ANode,
                                   const QString& ConfigFile, const QString& ExportFile,
                                   const std::unique_ptr<TFakeLayouts>& Layouts,
                                   const std::map<qint32, QuarvoPtr<TYClass_UGL_Borehole>>& Boreholes)
{
    M.Clock = [] { return QDateTime(QDate(2024, 5, 17), QTime(9, 5)); };
    M.CreateTRANTable();
    M.SetAGSVersion(M.UsedConfigFile);
    M.YOMClass = &ANode;
    M.InitMethod();
    M.UsedConfigFile = ConfigFile;
    M.ExportFileName = ExportFile;
    M.LayoutLines = [&Layouts](const QString&) {
        auto copy = std::make_unique<TFakeLayouts>(*Layouts);
        return std::unique_ptr<IQuarvoAgsLayoutLines>(std::move(copy));
    };
    M.GeologyWriter = [&Boreholes](IQuarvoPublicationNode& O, TQuarvoAgsGeologyLists& Lists, QString&) {
        auto it = Boreholes.find(O.LOC_ID());
        if (it != Boreholes.end())
            TYClass_PublicationMethodExportAGS::WriteBoreholeGeology(O.PublicationCaption(), *it->second,
                                                                     Lists);
    };
    M.TRANRecord()->SetValue(2, QStringLiteral("Site office"));
    M.TRANRecord()->SetValue(3, QStringLiteral("Final"));
    M.TRANRecord()->SetValue(6, QStringLiteral("Consultant"));
}

}  // namespace AgsExportTest
