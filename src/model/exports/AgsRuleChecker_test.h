// A checker of AGS 4 files, written from the published AGS 4 rules and the
// definitions of its data dictionary, apart from the exporter (it shares no
// code with the writer): it reads the bytes and reports every rule a file
// breaks, each fault with its rule and line.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace AgsCheck {

// Reads an AGS 4 file into groups of rows and tests them against a table of standard groups and
// against the lists the file itself carries. Check is the entry: it looks at the raw bytes, splits
// them into lines, parses the fields, and gathers rows under their GROUP. Only then does it
// collect the DICT, UNIT, TYPE, ABBR and LOCA entries and judge each group, since a group may
// refer to one that comes later. Faults do not stop the run; they pile up in one list that the
// helpers share. Rules and Describe turn that list into something a test can compare or print.
struct THeadingDef {
    const char* Name;
    const char* Type;
    // A key heading must be present, and the values of all key headings together must differ from
    // row to row. A key that is not Required may be blank, as SAMP_REF may.
    bool Key;
    // A required heading must be present and filled in every DATA row.
    bool Required;
};
struct TGroupDef {
    const char* Name;
    // With "LOCA" here, each DATA row must name a LOCA_ID that the LOCA group lists.
    const char* Parent;  // "" for none
    // The order counts: a heading's position in this list is what the order check of rule 7
    // compares.
    std::vector<THeadingDef> Headings;
};

// Typed from the AGS 4 dictionary's group definitions (the groups these
// exports write).
inline const std::vector<TGroupDef>& Dictionary()
{
    // Built once at the first call and kept to the end of the program, so the pointers that Find
    // returns into it stay valid.
    static const std::vector<TGroupDef> groups = {
        {"PROJ",
         "",
         {{"PROJ_ID", "ID", true, true},
          {"PROJ_NAME", "X", false, false},
          {"PROJ_LOC", "X", false, false},
          {"PROJ_CLNT", "X", false, false},
          {"PROJ_CONT", "X", false, false},
          {"PROJ_ENG", "X", false, false},
          {"PROJ_MEMO", "X", false, false},
          {"FILE_FSET", "X", false, false}}},
        {"TRAN",
         "",
         {{"TRAN_ISNO", "X", false, true},
          {"TRAN_DATE", "DT", false, true},
          {"TRAN_PROD", "X", false, true},
          {"TRAN_STAT", "X", false, true},
          {"TRAN_DESC", "X", false, false},
          {"TRAN_AGS", "X", false, true},
          {"TRAN_RECV", "X", false, true},
          {"TRAN_DLIM", "X", false, true},
          {"TRAN_RCON", "X", false, true},
          {"TRAN_REM", "X", false, false},
          {"FILE_FSET", "X", false, false}}},
        {"UNIT",
         "",
         {{"UNIT_UNIT", "X", true, true},
          {"UNIT_DESC", "X", false, false},
          {"UNIT_REM", "X", false, false},
          {"FILE_FSET", "X", false, false}}},
        {"TYPE",
         "",
         {{"TYPE_TYPE", "X", true, true},
          {"TYPE_DESC", "X", false, false},
          {"FILE_FSET", "X", false, false}}},
        {"ABBR",
         "",
         {{"ABBR_HDNG", "X", true, true},
          {"ABBR_CODE", "X", true, true},
          {"ABBR_DESC", "X", false, false},
          {"ABBR_LIST", "X", false, false},
          {"ABBR_REM", "X", false, false},
          {"FILE_FSET", "X", false, false}}},
        {"DICT",
         "",
         {{"DICT_TYPE", "PA", true, true},
          {"DICT_GRP", "X", true, true},
          {"DICT_HDNG", "X", true, false},
          {"DICT_STAT", "PA", false, false},
          {"DICT_DTYP", "PA", false, false},
          {"DICT_DESC", "X", false, false},
          {"DICT_UNIT", "PU", false, false},
          {"DICT_EXMP", "X", false, false},
          {"DICT_PGRP", "X", false, false},
          {"DICT_REM", "X", false, false},
          {"FILE_FSET", "X", false, false}}},
        {"LOCA",
         "",
         {{"LOCA_ID", "ID", true, true},
          {"LOCA_TYPE", "PA", false, false},
          {"LOCA_STAT", "PA", false, false},
          {"LOCA_NATE", "2DP", false, false},
          {"LOCA_NATN", "2DP", false, false},
          {"LOCA_GREF", "PA", false, false},
          {"LOCA_GL", "2DP", false, false},
          {"LOCA_REM", "X", false, false},
          {"LOCA_FDEP", "2DP", false, false},
          {"LOCA_STAR", "DT", false, false},
          {"LOCA_PURP", "X", false, false},
          {"LOCA_TERM", "X", false, false},
          {"LOCA_ENDD", "DT", false, false},
          {"FILE_FSET", "X", false, false}}},
        {"GEOL",
         "LOCA",
         {{"LOCA_ID", "ID", true, true},
          {"GEOL_TOP", "2DP", true, true},
          {"GEOL_BASE", "2DP", false, true},
          {"GEOL_DESC", "X", false, false},
          {"GEOL_LEG", "PA", false, false},
          {"GEOL_GEOL", "PA", false, false},
          {"GEOL_GEO2", "PA", false, false},
          {"GEOL_STAT", "X", false, false},
          {"GEOL_BGS", "PA", false, false},
          {"GEOL_FORM", "X", false, false},
          {"GEOL_REM", "X", false, false},
          {"FILE_FSET", "X", false, false}}},
        {"DETL",
         "LOCA",
         {{"LOCA_ID", "ID", true, true},
          {"DETL_TOP", "2DP", true, true},
          {"DETL_BASE", "2DP", false, false},
          {"DETL_DESC", "X", false, false},
          {"DETL_REM", "X", false, false},
          {"FILE_FSET", "X", false, false}}},
        {"SAMP",
         "LOCA",
         {{"LOCA_ID", "ID", true, true},
          {"SAMP_TOP", "2DP", true, true},
          {"SAMP_REF", "X", true, false},
          {"SAMP_TYPE", "PA", true, false},
          {"SAMP_ID", "ID", true, false},
          {"SAMP_BASE", "2DP", false, false},
          {"SAMP_DTIM", "DT", false, false},
          {"SAMP_REM", "X", false, false},
          {"FILE_FSET", "X", false, false}}},
    };
    return groups;
}

struct TFault {
    // Text and not a number, because rules have letters, as in "10a".
    QString Rule;
    // Counted from 1. It is 0 when the fault concerns the whole file, such as a group that is not
    // there.
    int Line;
    QString Text;
};

class TChecker {
public:
    // The mode decides both which bytes rule 1 accepts and how the lines are decoded.
    explicit TChecker(bool AUtf8 = false) : FUtf8(AUtf8) {}

    QList<TFault> Check(const QByteArray& Bytes)
    {
        // Starts afresh, so one checker can be used for several files in turn.
        FFaults.clear();
        CheckCharacters(Bytes);
        const QList<QByteArray> rawLines = SplitLines(Bytes);
        struct TRow {
            int Line;
            // The fields after the descriptor, so that index 0 here belongs to index 0 of
            // Headings, Units and Types.
            QStringList Fields;
        };
        struct TGroup {
            QString Name;
            int Line = 0;
            QStringList Headings, Units, Types;
            std::vector<TRow> Data;
            bool HasHeading = false, HasUnit = false, HasType = false;
        };
        std::vector<TGroup> groups;
        for (int i = 0; i < rawLines.size(); ++i) {
            // SplitLines returns blank lines too, so the index gives the true line number although
            // blank lines are skipped below.
            const int lineNo = i + 1;
            // Latin-1 turns every byte into one character, so a line with a byte already reported
            // under rule 1 can still be parsed and checked further.
            const QString line =
                FUtf8 ? QString::fromUtf8(rawLines.at(i)) : QString::fromLatin1(rawLines.at(i));
            if (line.isEmpty()) continue;
            bool ok = true;
            const QStringList f = ParseFields(line, lineNo, ok);
            // A row that cannot be parsed is dropped, which can cause further faults. If the UNIT
            // row for "m" has an unquoted field, rule 5 is reported here, and later rule 15 for
            // the columns that use "m".
            if (!ok) continue;
            const QString d = f.value(0);
            if (d == QLatin1String("GROUP")) {
                if (f.size() != 2)
                    Fault(QStringLiteral("4"), lineNo,
                          QStringLiteral("GROUP row of %1 fields").arg(f.size()));
                // The group is opened even when its row has the wrong number of fields, or the
                // rows that follow would be counted to the group before it. A missing name becomes
                // an empty one.
                groups.push_back(TGroup());
                groups.back().Name = f.value(1);
                groups.back().Line = lineNo;
                continue;
            }
            if (groups.empty()) {
                Fault(QStringLiteral("2"), lineNo, QStringLiteral("row before any GROUP"));
                continue;
            }
            TGroup& g = groups.back();
            const QStringList rest = f.mid(1);
            if (d == QLatin1String("HEADING")) {
                // HEADING has to be the first row of its group. One that comes late or twice is
                // reported, yet its headings still replace the earlier ones.
                if (g.HasHeading || g.HasUnit || g.HasType || !g.Data.empty())
                    Fault(QStringLiteral("2b"), lineNo, QStringLiteral("HEADING out of order"));
                g.HasHeading = true;
                g.Headings = rest;
            } else if (d == QLatin1String("UNIT") || d == QLatin1String("TYPE") ||
                       d == QLatin1String("DATA")) {
                // Without headings there is nothing to measure the row against, so it is dropped.
                // If UNIT comes before HEADING, HasUnit stays false, and the TYPE and DATA rows
                // after it are reported under 2b as well.
                if (!g.HasHeading) {
                    Fault(QStringLiteral("2b"), lineNo, d + QStringLiteral(" before HEADING"));
                    continue;
                }
                // A DATA row of three values under four headings gives "3 fields, HEADING has 4"
                // under 4b. The row is kept all the same, so later code must read it with value(),
                // which gives an empty string for a missing field.
                if (rest.size() != g.Headings.size())
                    Fault(
                        d == QLatin1String("DATA") ? QStringLiteral("4b") : QStringLiteral("4a"), lineNo,
                        QStringLiteral("%1 fields, HEADING has %2").arg(rest.size()).arg(g.Headings.size()));
                if (d == QLatin1String("UNIT")) {
                    if (g.HasUnit || g.HasType || !g.Data.empty())
                        Fault(QStringLiteral("2b"), lineNo, QStringLiteral("UNIT out of order"));
                    g.HasUnit = true;
                    g.Units = rest;
                } else if (d == QLatin1String("TYPE")) {
                    if (!g.HasUnit || g.HasType || !g.Data.empty())
                        Fault(QStringLiteral("2b"), lineNo, QStringLiteral("TYPE out of order"));
                    g.HasType = true;
                    g.Types = rest;
                } else {
                    if (!g.HasUnit || !g.HasType)
                        Fault(QStringLiteral("2b"), lineNo, QStringLiteral("DATA before UNIT and TYPE"));
                    g.Data.push_back({lineNo, rest});
                }
            } else {
                Fault(QStringLiteral("3"), lineNo, QStringLiteral("unknown descriptor ") + d);
            }
        }

        // DICT entries: user-defined groups and headings.
        QSet<QString> dictGroups, dictHeadings;
        // This pass comes before the groups are judged, because the DICT group may stand behind
        // the groups and headings it defines.
        for (const TGroup& g : groups) {
            if (g.Name != QLatin1String("DICT")) continue;
            // An absent column gives -1, and value(-1) is an empty string, so a DICT group without
            // one of these headings does no harm here.
            const int type = g.Headings.indexOf(QStringLiteral("DICT_TYPE"));
            const int grp = g.Headings.indexOf(QStringLiteral("DICT_GRP"));
            const int hdng = g.Headings.indexOf(QStringLiteral("DICT_HDNG"));
            for (const TRow& r : g.Data) {
                // Any type other than GROUP is taken as a heading, stored as group and heading
                // with a dot between, such as "LOCA.LOCA_QVID". The lookup further down builds the
                // same form.
                if (r.Fields.value(type) == QLatin1String("GROUP"))
                    dictGroups.insert(r.Fields.value(grp));
                else
                    dictHeadings.insert(r.Fields.value(grp) + QLatin1Char('.') + r.Fields.value(hdng));
            }
        }

        // Filled from all groups before any of them is judged. Testing in the same loop would
        // reject a unit or abbreviation whose list comes later in the file.
        QSet<QString> unitsListed, typesListed, abbrListed, locaIDs;
        QSet<QString> seenGroups;
        for (const TGroup& g : groups) {
            if (!g.HasHeading || !g.HasUnit || !g.HasType)
                Fault(QStringLiteral("2b"), g.Line, g.Name + QStringLiteral(" lacks header rows"));
            if (g.Data.empty())
                Fault(QStringLiteral("2"), g.Line, g.Name + QStringLiteral(" has no DATA rows"));
            // A second group of the same name is a fault, but its rows still feed the lists below,
            // so they cause no extra faults elsewhere.
            if (seenGroups.contains(g.Name))
                Fault(QStringLiteral("2"), g.Line, g.Name + QStringLiteral(" twice"));
            seenGroups.insert(g.Name);
            const auto column = [&](const char* H) { return g.Headings.indexOf(QString::fromLatin1(H)); };
            if (g.Name == QLatin1String("UNIT"))
                for (const TRow& r : g.Data)
                    unitsListed.insert(r.Fields.value(column("UNIT_UNIT")));
            if (g.Name == QLatin1String("TYPE"))
                for (const TRow& r : g.Data)
                    typesListed.insert(r.Fields.value(column("TYPE_TYPE")));
            // Heading and code are joined by a tab, "GEOL_LEG" and "102" for example, because a
            // code is valid only for the heading it is listed under. The PA check must join them
            // in the same way.
            if (g.Name == QLatin1String("ABBR"))
                for (const TRow& r : g.Data)
                    abbrListed.insert(r.Fields.value(column("ABBR_HDNG")) + QLatin1Char('\t') +
                                      r.Fields.value(column("ABBR_CODE")));
            if (g.Name == QLatin1String("LOCA"))
                for (const TRow& r : g.Data)
                    locaIDs.insert(r.Fields.value(column("LOCA_ID")));
        }
        for (const char* required : {"PROJ", "TRAN"}) {
            // -1 means that no such group was found, which 0 could not express, as 0 is a group
            // without DATA rows. If the group appears twice, the last one counts.
            int rows = -1;
            for (const TGroup& g : groups)
                if (g.Name == QLatin1String(required)) rows = int(g.Data.size());
            const QString rule = QLatin1String(required) == QLatin1String("PROJ") ? QStringLiteral("13")
                                                                                  : QStringLiteral("14");
            if (rows < 0)
                Fault(rule, 0, QStringLiteral("%1 group not found").arg(QLatin1String(required)));
            else if (rows != 1)
                Fault(rule, 0, QStringLiteral("%1 has %2 DATA rows").arg(QLatin1String(required)).arg(rows));
        }
        if (!seenGroups.contains(QStringLiteral("UNIT")))
            Fault(QStringLiteral("15"), 0, QStringLiteral("UNIT group not found"));
        if (!seenGroups.contains(QStringLiteral("TYPE")))
            Fault(QStringLiteral("17"), 0, QStringLiteral("TYPE group not found"));

        static const QRegularExpression groupForm(QStringLiteral("^[A-Z0-9]{4}$"));
        static const QRegularExpression headingForm(QStringLiteral("^[A-Z0-9]{4}_[A-Z0-9]{1,4}$"));
        // The third capture holds the digits after the point and is empty for a whole number, so
        // its length is the number of decimals.
        static const QRegularExpression dp(QStringLiteral("^(-?\\d+)(\\.(\\d+))?$"));
        // Tests the form only: four, two and two digits with hyphens between.
        static const QRegularExpression date(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        for (const TGroup& g : groups) {
            if (!groupForm.match(g.Name).hasMatch())
                Fault(QStringLiteral("19"), g.Line, QStringLiteral("group name ") + g.Name);
            // Null for a group that is not in the table. Its headings must then all come from
            // DICT, and the key and LOCA checks below do not apply to it.
            const TGroupDef* def = Find(g.Name);
            if (!def && !dictGroups.contains(g.Name))
                Fault(QStringLiteral("9"), g.Line,
                      QStringLiteral("group %1 neither standard nor in DICT").arg(g.Name));
            // Position of the last standard heading seen. With PROJ_ID, PROJ_LOC, PROJ_NAME the
            // positions are 0, 2, 1, and the fault falls on PROJ_NAME because 1 is less than 2.
            // Headings from DICT leave the value alone, so they may stand between standard ones.
            int lastIndex = -1;
            for (int h = 0; h < g.Headings.size(); ++h) {
                const QString name = g.Headings.at(h);
                if (!headingForm.match(name).hasMatch())
                    Fault(QStringLiteral("19a"), g.Line, QStringLiteral("heading ") + name);
                const int idx = def ? IndexOf(*def, name) : -1;
                if (idx < 0 && !dictHeadings.contains(g.Name + QLatin1Char('.') + name))
                    Fault(QStringLiteral("9"), g.Line,
                          QStringLiteral("heading %1 neither standard nor in DICT").arg(name));
                if (idx >= 0) {
                    if (idx < lastIndex)
                        Fault(QStringLiteral("7"), g.Line,
                              QStringLiteral("heading %1 out of order").arg(name));
                    lastIndex = idx;
                } else {
                    // The part before the underscore must name this group, a standard group or one
                    // from DICT. LOCA_QVXX in LOCA breaks rule 9 but not this one, as its prefix
                    // is LOCA.
                    const QString prefix = name.section(QLatin1Char('_'), 0, 0);
                    if (prefix != g.Name && !Find(prefix) && !dictGroups.contains(prefix))
                        Fault(QStringLiteral("19b"), g.Line,
                              QStringLiteral("heading %1 of no group").arg(name));
                }
                // Empty when the UNIT row is too short, which 4a has reported already, so no
                // second fault follows.
                const QString unit = g.Units.value(h);
                if (!unit.isEmpty() && !unitsListed.contains(unit))
                    Fault(QStringLiteral("15"), g.Line, QStringLiteral("unit %1 not in UNIT").arg(unit));
                const QString type = g.Types.value(h);
                if (!type.isEmpty() && !typesListed.contains(type))
                    Fault(QStringLiteral("17"), g.Line, QStringLiteral("type %1 not in TYPE").arg(type));
            }
            // Columns of the key headings that are present. With DETL_TOP missing, LOCA_ID alone
            // is left as the key, so two DETL rows of one borehole would also be reported as a
            // repeated key.
            QList<int> keys;
            if (def) {
                for (const THeadingDef& hd : def->Headings) {
                    const int col = g.Headings.indexOf(QString::fromLatin1(hd.Name));
                    if ((hd.Key || hd.Required) && col < 0)
                        Fault(QStringLiteral("10a"), g.Line,
                              QStringLiteral("%1 lacks %2").arg(g.Name, QLatin1String(hd.Name)));
                    if (hd.Key && col >= 0) keys.append(col);
                    if (hd.Required && col >= 0)
                        for (const TRow& r : g.Data)
                            if (r.Fields.value(col).isEmpty())
                                Fault(QStringLiteral("10b"), r.Line,
                                      QStringLiteral("%1 empty").arg(QLatin1String(hd.Name)));
                }
            }
            // Made anew for each group, so equal keys in different groups do not clash.
            QSet<QString> keySeen;
            for (const TRow& r : g.Data) {
                if (!keys.isEmpty()) {
                    QStringList k;
                    for (int c : keys)
                        k.append(r.Fields.value(c));
                    // The separator keeps the values apart: "1" with "23" must not look like "12"
                    // with "3".
                    const QString joined = k.join(QLatin1Char('\t'));
                    if (keySeen.contains(joined))
                        Fault(QStringLiteral("10b"), r.Line, QStringLiteral("key repeated: ") + joined);
                    keySeen.insert(joined);
                }
                if (def && QLatin1String(def->Parent) == QLatin1String("LOCA")) {
                    // A group without a LOCA_ID column gives an empty string here, which is then
                    // looked up like any other value.
                    const QString id = r.Fields.value(g.Headings.indexOf(QStringLiteral("LOCA_ID")));
                    if (!locaIDs.contains(id))
                        Fault(QStringLiteral("10c"), r.Line,
                              QStringLiteral("LOCA_ID %1 not in LOCA").arg(id));
                }
                // Limited by both lengths, since rows and TYPE lines of the wrong width were kept
                // after their fault.
                for (int c = 0; c < r.Fields.size() && c < g.Types.size(); ++c) {
                    const QString v = r.Fields.at(c);
                    if (v.isEmpty()) continue;  // null (rule 12)
                    const QString t = g.Types.at(c);
                    const QRegularExpression ndp(QStringLiteral("^(\\d+)DP$"));
                    // The digits before DP say how many decimals are wanted. For 2DP that is 2, so
                    // "12.3", with one digit captured, fails and "12.30" passes.
                    if (const auto m = ndp.match(t); m.hasMatch()) {
                        const auto n = dp.match(v);
                        const int want = m.captured(1).toInt();
                        if (!n.hasMatch() || n.captured(3).size() != want)
                            Fault(QStringLiteral("8"), r.Line, QStringLiteral("%1 is not %2").arg(v, t));
                    } else if (t == QLatin1String("DT")) {
                        if (!date.match(v).hasMatch())
                            Fault(QStringLiteral("8"), r.Line, QStringLiteral("%1 is not a date").arg(v));
                    } else if (t == QLatin1String("PA")) {
                        // PA values in DICT itself are exempt and need no entry in ABBR.
                        if (g.Name != QLatin1String("DICT") &&
                            !abbrListed.contains(g.Headings.value(c) + QLatin1Char('\t') + v))
                            Fault(QStringLiteral("16"), r.Line,
                                  QStringLiteral("%1 %2 not in ABBR").arg(g.Headings.value(c), v));
                    } else if (t != QLatin1String("X") && t != QLatin1String("ID") &&
                               t != QLatin1String("PU") && t != QLatin1String("XN") &&
                               t != QLatin1String("T") && t != QLatin1String("U")) {
                        // Reached by a type that none of the branches knows, once for each value
                        // that is not empty. The types named in the condition above are accepted
                        // without a look at their values.
                        Fault(QStringLiteral("8"), r.Line, QStringLiteral("unknown type ") + t);
                    }
                }
            }
        }
        return FFaults;
    }

    // The rules of the faults, each once, sorted.
    QStringList Rules(const QByteArray& Bytes)
    {
        QStringList out;
        for (const TFault& f : Check(Bytes))
            if (!out.contains(f.Rule)) out.append(f.Rule);
        // Sorted as text, so "10a" comes before "2". An expected list in a test has to follow that
        // order.
        out.sort();
        return out;
    }
    // Every fault on a line of its own, for failure messages.
    static QString Describe(const QList<TFault>& Faults)
    {
        QString s;
        for (const TFault& f : Faults)
            s += QStringLiteral("rule %1, line %2: %3\n").arg(f.Rule).arg(f.Line).arg(f.Text);
        return s;
    }

private:
    void Fault(const QString& Rule, int Line, const QString& Text) { FFaults.append({Rule, Line, Text}); }

    // Null means "not a standard group", which callers use as a test in its own right.
    static const TGroupDef* Find(const QString& Name)
    {
        for (const TGroupDef& g : Dictionary())
            if (Name == QLatin1String(g.Name)) return &g;
        return nullptr;
    }
    // Returns the place in the dictionary order, which the rule 7 check relies on, or -1 for a
    // heading the group does not define.
    static int IndexOf(const TGroupDef& G, const QString& Heading)
    {
        for (size_t i = 0; i < G.Headings.size(); ++i)
            if (Heading == QLatin1String(G.Headings[i].Name)) return int(i);
        return -1;
    }

    // Rule 1: ASCII only in code-page mode; valid UTF-8 in UTF-8 mode.
    void CheckCharacters(const QByteArray& Bytes)
    {
        int line = 1;
        for (qsizetype i = 0; i < Bytes.size(); ++i) {
            const unsigned char c = uchar(Bytes.at(i));
            if (c == '\n') ++line;
            if (c < 0x80) continue;
            if (!FUtf8) {
                Fault(QStringLiteral("1"), line, QStringLiteral("byte 0x%1").arg(c, 2, 16, QLatin1Char('0')));
                continue;
            }
            // The leading bits tell how many continuation bytes follow. C3 masked with E0 is C0,
            // so one follows. A continuation byte in the place of a lead byte gives -1 and is
            // invalid.
            int n = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
            bool ok = n > 0 && i + n < Bytes.size() + 0;
            // Each following byte must have the form 10xxxxxx. In C3 followed by "l" (6C) the mask
            // gives 40 and not 80, so the sequence is refused.
            for (int k = 1; ok && k <= n; ++k)
                ok = i + k < Bytes.size() && (uchar(Bytes.at(i + k)) & 0xC0) == 0x80;
            if (!ok) {
                Fault(QStringLiteral("1"), line, QStringLiteral("invalid UTF-8"));
                // Moves on by a single byte after a fault, so that a line end or a good character
                // right behind the broken lead byte is still seen.
                continue;
            }
            // Skips the continuation bytes just accepted; read on their own they would count as
            // invalid lead bytes.
            i += n;
        }
    }

    // Rule 2a: every line ends with CR LF, and no CR or LF stands alone.
    QList<QByteArray> SplitLines(const QByteArray& Bytes)
    {
        QList<QByteArray> lines;
        QByteArray cur;
        for (qsizetype i = 0; i < Bytes.size(); ++i) {
            const char c = Bytes.at(i);
            if (c == '\r' && i + 1 < Bytes.size() && Bytes.at(i + 1) == '\n') {
                lines.append(cur);
                cur.clear();
                // Steps over the LF of the pair, which would otherwise be reported as standing
                // alone.
                ++i;
            } else if (c == '\n' || c == '\r') {
                // A lone CR or LF still ends the line. The rows on either side stay separate, and
                // a missing CR does not turn into a field fault.
                Fault(QStringLiteral("2a"), int(lines.size()) + 1, QStringLiteral("line not ended by CR LF"));
                lines.append(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        // Empty when the file ends with CR LF, so a well-formed file gets no extra line at its
        // end.
        if (!cur.isEmpty()) {
            Fault(QStringLiteral("2a"), int(lines.size()) + 1,
                  QStringLiteral("last line not ended by CR LF"));
            lines.append(cur);
        }
        return lines;
    }

    // Rules 5 and 6: quoted fields, inner quotes doubled, "," between them.
    QStringList ParseFields(const QString& Line, int LineNo, bool& Ok)
    {
        QStringList out;
        qsizetype i = 0;
        Ok = true;
        // At the top of each round i stands where a field must begin. A comma at the end of the
        // line leads back here with nothing left to read and is reported as an unquoted field.
        while (true) {
            if (i >= Line.size() || Line.at(i) != QLatin1Char('"')) {
                Fault(QStringLiteral("5"), LineNo, QStringLiteral("field not quoted"));
                Ok = false;
                return out;
            }
            ++i;
            QString v;
            bool closed = false;
            while (i < Line.size()) {
                if (Line.at(i) == QLatin1Char('"')) {
                    // Two quotes must be recognised before a single one is taken as the end.
                    // "Sand, ""loose""" is thus read as Sand, "loose" with its inner quotes kept.
                    if (i + 1 < Line.size() && Line.at(i + 1) == QLatin1Char('"')) {
                        v += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                v += Line.at(i++);
            }
            if (!closed) {
                Fault(QStringLiteral("5"), LineNo, QStringLiteral("field not closed"));
                Ok = false;
                return out;
            }
            out.append(v);
            // The only way out with Ok still true: the line ends right behind a closing quote.
            if (i >= Line.size()) return out;
            if (Line.at(i) != QLatin1Char(',')) {
                // A quote inside a value that was not doubled ends the field early.
                Fault(Line.at(i) == QLatin1Char(' ') ? QStringLiteral("6") : QStringLiteral("5"), LineNo,
                      QStringLiteral("no comma after a field"));
                Ok = false;
                return out;
            }
            ++i;
            // Caught before the next round, where the blank would be taken for an unquoted field
            // and reported as rule 5 instead of 6.
            if (i < Line.size() && Line.at(i) == QLatin1Char(' ')) {
                Fault(QStringLiteral("6"), LineNo, QStringLiteral("a blank after a comma"));
                Ok = false;
                return out;
            }
        }
    }

    bool FUtf8;
    // Filled by Check and its helpers in the order the passes run, so the faults are not sorted by
    // line.
    QList<TFault> FFaults;
};

}  // namespace AgsCheck
