/*
 * Writes a list of export elements as a complete DXF file and has a Python script compare such a
 * file with expected values. The entities and the contents of the groups are first written to
 * memory, because the tables that precede them in the file need the layers and block names found
 * on the way. One running handle counter passes through all these steps, so that no two objects
 * share a number. The sections are then written in file order and the prepared bytes are put in
 * between. The check is separate and needs only the finished file.
 */
#include "graphics/basic/testsupport/QuarvoDXFTest.h"

#include "core/EQuarvoError.h"
#include "graphics/basic/TYClass_GrfExpElements.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <map>

namespace DXFTest {

namespace {

// In Pattern a positive number is a dash, a negative one a gap and 0 a dot. The list only refers
// to its numbers and does not own them, so rows belong in a static table and not in temporary
// objects.
struct TLineTypeRow {
    const char16_t* Name;
    const char16_t* Description;
    std::initializer_list<double> Pattern;
};
const TLineTypeRow kLineTypes[] = {
    {u"CONTINUOUS", u"Solid line", {}},
    {u"DASH", u"Dashed", {6.0, -2.0}},
    {u"DOT", u"Dotted", {0.0, -1.0}},
    {u"DASHDOT", u"Dash dot", {3.0, -2.0, 0.0, -2.0}},
    {u"DASHDOTDOT", u"Dash dot dot", {3.0, -1.0, 0.0, -1.0, 0.0, -1.0}},
};

// Groups are searched to any depth, and a group adds its own layer as well as those of its
// contents. An empty group still adds its layer here, although WriteEntities leaves it out.
void CollectLayers(const TY_Quarvo& List, QSet<quint8>& Layers)
{
    for (int i = 0; i < List.Count(); ++i) {
        const TY_Quarvo* item = List.CollectionItemClass(i);
        if (const auto* e = QuarvoCast<TYClass_GrfExpElement>(item))
            Layers.insert(e->GrfExpBaseInfo()->Layer());
        if (const auto* g = QuarvoCast<TYClass_GrfExpGroup>(item)) {
            Layers.insert(g->GrfExpBaseInfo()->Layer());
            CollectLayers(*g->Elements(), Layers);
        }
    }
}

// The entities of a list; the groups that are written go to Groups.
void WriteEntities(TYClass_GrfExpElements& List, const TWO_System& World, TQuarvoDXFWriter& F,
                   quint32& Handle, std::vector<TYClass_GrfExpGroup*>& Groups, int& GroupNumber)
{
    for (int i = 0; i < List.Count(); ++i) {
        TY_Quarvo* item = List.CollectionItemClass(i);
        if (auto* e = QuarvoCast<TYClass_GrfExpElement>(item)) {
            e->DXF_Write(LayerName(e->GrfExpBaseInfo()->Layer()), World, F, Handle);
        } else if (auto* g = QuarvoCast<TYClass_GrfExpGroup>(item)) {
            // An empty group gets no number and no block, so the names run G1, G2 and so on
            // without gaps and each one has an entry in Groups.
            if (g->Elements()->Count() == 0) continue;
            // The name has to be set before the group is written and is used again for its block
            // record and block. The counter is shared by all calls, so nested groups cannot repeat
            // a name.
            g->DXFBlockName = QStringLiteral("G%1").arg(++GroupNumber);
            g->DXF_Write(LayerName(g->GrfExpBaseInfo()->Layer()), F, Handle);
            Groups.push_back(g);
        }
    }
}

// Gives a handle as upper-case digits without a prefix, for references written as text: 100
// becomes "64".
QString Hex(quint32 Handle)
{
    return QString::number(Handle, 16).toUpper();
}

}  // namespace

// Entities and the layer table both take their names from here, so they always agree. Layer 0
// keeps the DXF default name "0"; layer 5 becomes "L5".
QString LayerName(quint8 Layer)
{
    return Layer == 0 ? QStringLiteral("0") : QStringLiteral("L%1").arg(Layer);
}

void WriteDXFFile(const QString& FileName, TYClass_GrfExpElements& Elements, const TWO_System& World,
                  const TDXFWriteOptions& Options)
{
    quint32 handle = 100;
    // The entities first, so that their handles count from 100.
    QBuffer entities;
    entities.open(QIODevice::WriteOnly);
    std::vector<TYClass_GrfExpGroup*> groups;
    int groupNumber = 0;
    {
        TQuarvoDXFWriter w(entities, FileName, Options);
        WriteEntities(Elements, World, w, handle, groups, groupNumber);
        // The text has to reach the buffer before its bytes are read further down.
        w.Flush();
    }
    // The groups' contents (groups inside a group become blocks of their own).
    QBuffer blockContents;
    blockContents.open(QIODevice::WriteOnly);
    std::vector<std::pair<TYClass_GrfExpGroup*, QByteArray>> blocks;
    // WriteEntities appends the groups it meets to this same vector, so the loop goes by index and
    // asks for the size each time; iterators would become invalid. If G1 contains a group, that
    // becomes G2 at the end of the vector and is handled in a later round.
    for (size_t i = 0; i < groups.size(); ++i) {
        QBuffer content;
        content.open(QIODevice::WriteOnly);
        {
            TQuarvoDXFWriter w(content, FileName, Options);
            WriteEntities(*groups[i]->Elements(), World, w, handle, groups, groupNumber);
            w.Flush();
        }
        blocks.emplace_back(groups[i], content.data());
    }
    QSet<quint8> layerNumbers;
    CollectLayers(Elements, layerNumbers);
    // Layer 0 is listed even if no element uses it, because the blocks below are written on it.
    layerNumbers.insert(0);
    // The map puts the names in a fixed order, which the set does not promise. They sort as text,
    // so "L10" comes before "L2".
    std::map<QString, bool> layers;
    for (quint8 l : layerNumbers)
        layers[LayerName(l)] = true;

    QFile file(FileName);
    // The target is opened only after the elements have been written to memory, so an exception up
    // to that point leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EQuarvoError::CreateResFmt(1709, EC_IOError, {FileName});
    TQuarvoDXFWriter f(file, FileName, Options);
    const quint32 modelSpace = handle++;
    const quint32 paperSpace = handle++;
    std::vector<quint32> blockRecords;
    for (size_t i = 0; i < blocks.size(); ++i)
        blockRecords.push_back(handle++);
    // The tables, blocks and objects take their handles from here on; the
    // seed lies above all of them.
    const quint32 tablesStart = handle;
    // The header comes before the handles are used up, so the seed is an upper estimate. Beyond
    // the layers and two handles per block, 12 are needed: 4 tables, 5 line types, 1 style and 2
    // dictionaries. With 3 layers and 1 group, 21 are used and the seed lies 73 above tablesStart.
    const quint32 seed = tablesStart + 64 + quint32(layers.size()) + 2 * quint32(blocks.size() + 2);
    f.WriteString(0, u"SECTION");
    f.WriteString(2, u"HEADER");
    f.WriteString(9, u"$ACADVER");
    f.WriteString(1, u"AC1015");
    f.WriteString(9, u"$DWGCODEPAGE");
    f.WriteString(3, u"ANSI_1252");
    f.WriteString(9, u"$HANDSEED");
    f.WriteHex(5, seed);
    f.WriteString(0, u"ENDSEC");

    f.WriteString(0, u"SECTION");
    f.WriteString(2, u"TABLES");
    // Count has to match the number of rows that Entries writes. The table's own handle is passed
    // on because each row names it as its owner.
    auto table = [&](const char16_t* Name, int Count, auto&& Entries) {
        const quint32 th = handle++;
        f.WriteString(0, u"TABLE");
        f.WriteString(2, Name);
        f.WriteHex(5, th);
        f.WriteString(330, u"0");
        f.WriteString(100, u"AcDbSymbolTable");
        f.WriteInt(70, Count);
        Entries(th);
        f.WriteString(0, u"ENDTAB");
    };
    // Writes only the part that all rows share. The caller adds the fields of its row type
    // directly afterwards, before the next row begins.
    auto record = [&](const char16_t* Type, quint32 Handle, quint32 Owner, const char16_t* Subclass,
                      const QString& Name) {
        f.WriteString(0, Type);
        f.WriteHex(5, Handle);
        f.WriteString(330, Hex(Owner));
        f.WriteString(100, u"AcDbSymbolTableRecord");
        f.WriteString(100, Subclass);
        f.WriteString(2, Name);
    };
    table(u"LTYPE", int(std::size(kLineTypes)), [&](quint32 th) {
        for (const TLineTypeRow& t : kLineTypes) {
            record(u"LTYPE", handle++, th, u"AcDbLinetypeTableRecord", QString::fromUtf16(t.Name));
            f.WriteInt(70, 0);
            f.WriteString(3, t.Description);
            f.WriteInt(72, 65);
            f.WriteInt(73, qint64(t.Pattern.size()));
            // The total length counts gaps as positive: DASHDOT gives 3 + 2 + 0 + 2 = 7.
            // CONTINUOUS has no pattern, so it gets the count 0, the length 0 and no pattern
            // entries.
            double total = 0;
            for (double v : t.Pattern)
                total += std::abs(v);
            f.WriteReal(40, total);
            for (double v : t.Pattern) {
                f.WriteReal(49, v);
                f.WriteInt(74, 0);
            }
        }
    });
    table(u"LAYER", int(layers.size()), [&](quint32 th) {
        for (const auto& [name, used] : layers) {
            Q_UNUSED(used);
            record(u"LAYER", handle++, th, u"AcDbLayerTableRecord", name);
            f.WriteInt(70, 0);
            f.WriteInt(62, 7);
            f.WriteString(6, u"CONTINUOUS");
        }
    });
    table(u"STYLE", 1, [&](quint32 th) {
        record(u"STYLE", handle++, th, u"AcDbTextStyleTableRecord", QStringLiteral("Standard"));
        f.WriteInt(70, 0);
        f.WriteReal(40, 0);
        f.WriteReal(41, 1);
        f.WriteReal(50, 0);
        f.WriteInt(71, 0);
        f.WriteReal(42, 2.5);
        f.WriteString(3, u"txt");
        f.WriteString(4, u"");
    });
    // These rows use the handles reserved above instead of new ones, since the blocks in the next
    // section name them as owners.
    table(u"BLOCK_RECORD", int(blocks.size()) + 2, [&](quint32 th) {
        record(u"BLOCK_RECORD", modelSpace, th, u"AcDbBlockTableRecord", QStringLiteral("*Model_Space"));
        record(u"BLOCK_RECORD", paperSpace, th, u"AcDbBlockTableRecord", QStringLiteral("*Paper_Space"));
        for (size_t i = 0; i < blocks.size(); ++i)
            record(u"BLOCK_RECORD", blockRecords[i], th, u"AcDbBlockTableRecord",
                   blocks[i].first->DXFBlockName);
    });
    f.WriteString(0, u"ENDSEC");

    f.WriteString(0, u"SECTION");
    f.WriteString(2, u"BLOCKS");
    auto block = [&](const QString& Name, quint32 Owner, const QByteArray& Content) {
        f.WriteString(0, u"BLOCK");
        f.WriteHex(5, handle++);
        f.WriteString(330, Hex(Owner));
        f.WriteString(100, u"AcDbEntity");
        f.WriteString(8, u"0");
        f.WriteString(100, u"AcDbBlockBegin");
        f.WriteString(2, Name);
        f.WriteInt(70, 0);
        f.WriteReal(10, 0);
        f.WriteReal(20, 0);
        f.WriteReal(30, 0);
        f.WriteString(3, Name);
        f.WriteString(1, u"");
        // The writer and the direct write share one file. Without this flush the content could
        // land ahead of the block's opening lines.
        f.Flush();
        file.write(Content);
        f.WriteString(0, u"ENDBLK");
        f.WriteHex(5, handle++);
        f.WriteString(330, Hex(Owner));
        f.WriteString(100, u"AcDbEntity");
        f.WriteString(8, u"0");
        f.WriteString(100, u"AcDbBlockEnd");
    };
    // Both spaces need a block, but it stays empty: the top-level entities go into the ENTITIES
    // section.
    block(QStringLiteral("*Model_Space"), modelSpace, {});
    block(QStringLiteral("*Paper_Space"), paperSpace, {});
    for (size_t i = 0; i < blocks.size(); ++i)
        block(blocks[i].first->DXFBlockName, blockRecords[i], blocks[i].second);
    f.WriteString(0, u"ENDSEC");

    f.WriteString(0, u"SECTION");
    f.WriteString(2, u"ENTITIES");
    f.Flush();
    file.write(entities.data());
    f.WriteString(0, u"ENDSEC");

    f.WriteString(0, u"SECTION");
    f.WriteString(2, u"OBJECTS");
    // Both handles are taken before writing, because the root dictionary refers to the group
    // dictionary that follows it.
    const quint32 root = handle++;
    const quint32 group = handle++;
    f.WriteString(0, u"DICTIONARY");
    f.WriteHex(5, root);
    f.WriteString(330, u"0");
    f.WriteString(100, u"AcDbDictionary");
    f.WriteInt(281, 1);
    f.WriteString(3, u"ACAD_GROUP");
    f.WriteString(350, Hex(group));
    f.WriteString(0, u"DICTIONARY");
    f.WriteHex(5, group);
    f.WriteString(330, Hex(root));
    f.WriteString(100, u"AcDbDictionary");
    f.WriteInt(281, 1);
    f.WriteString(0, u"ENDSEC");
    f.WriteString(0, u"EOF");
    f.Flush();
    // Checks the estimate made for the header. The file is already complete at this point and
    // stays on disk when the exception is thrown.
    if (handle >= seed)
        throw EQuarvoError::CreateStr(QStringLiteral("DXF test file: more handles than its seed"));
}

// An empty result means that the file passed. Any other text is the failure, or, with Skipped set,
// the reason why the check could not run.
QString CheckDXFFile(const QString& FileName, const QByteArray& ExpectedJSON, bool& Skipped)
{
    Skipped = false;
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFileInfo::exists(python)) {
        Skipped = true;
        return QStringLiteral("/usr/bin/python3 is not installed");
    }
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    // A probe that does not start or takes more than 20 seconds counts as skipped too, just like a
    // failed import.
    if (!probe.waitForFinished(20000) || probe.exitCode() != 0) {
        Skipped = true;
        return QStringLiteral("python3-ezdxf is not installed");
    }
    QTemporaryDir dir;
    QFile expected(dir.filePath(QStringLiteral("expected.json")));
    if (!expected.open(QIODevice::WriteOnly) || expected.write(ExpectedJSON) != ExpectedJSON.size())
        return QStringLiteral("the expected table could not be written");
    // Closing writes out what is still buffered, so the script reads the whole table. The
    // temporary folder has to live until the script has ended.
    expected.close();
    // From the build (the compiler cache makes __FILE__ relative to the
    // build tree, not to the folder the tests run in).
    const QString script = QStringLiteral(QUARVO_DXF_CHECK_SCRIPT);
    QProcess p;
    // Python reports its errors on the second channel; merging puts them into the text returned
    // below.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(python, {script, FileName, expected.fileName()});
    if (!p.waitForFinished(60000)) return QStringLiteral("dxf_check.py did not finish");
    if (p.exitCode() == 0) return QString();
    return QStringLiteral("dxf_check.py (exit %1):\n").arg(p.exitCode()) + QString::fromUtf8(p.readAll());
}

}  // namespace DXFTest
