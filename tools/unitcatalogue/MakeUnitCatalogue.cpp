// Build-time tool: turns the readable unit catalogue (UnitCatalogue.txt, its
// format described at its top) into the catalogue file
// "QUARVOUNITCONVERSION.SYS", an object stream with the catalogue's header,
// written by the catalogue class itself.
//
//   quarvo_make_unit_catalogue <UnitCatalogue.txt> <output file>
//
// The build stops, with a message naming the line, on a line that does not
// parse, a symbol used twice, a unit that the catalogue's validation refuses
// (an expression missing outside the base units) and a unit that does not
// convert to the first unit of its group.

#include "core/EQuarvoError.h"
#include "core/TY_ValidInfo.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/units/TYClass_GUnitSystem.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <exception>

namespace {

// Ends the process with status 1, which stops the build. Callers rely on it never returning: the
// code after a failed check uses the values as good. std::exit does not unwind the stack, so the
// locals of main are not destroyed.
[[noreturn]] void Fail(const QString& text)
{
    std::fprintf(stderr, "quarvo_make_unit_catalogue: %s\n", text.toUtf8().constData());
    std::exit(1);
}

// Empty parts are kept, so the count is the number of bars plus one: "a | b | c | d |" gives five
// columns, the last one empty. Trimming lets the source pad its columns with spaces.
QStringList Columns(const QString& line)
{
    QStringList columns = line.split(QLatin1Char('|'));
    for (QString& c : columns)
        c = c.trimmed();
    return columns;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        Fail(QStringLiteral("usage: quarvo_make_unit_catalogue <UnitCatalogue.txt> <output file>"));
    const QString sourceName = QString::fromLocal8Bit(argv[1]);
    QFile source(sourceName);
    if (!source.open(QIODevice::ReadOnly)) Fail(QStringLiteral("cannot read ") + sourceName);
    // Splitting at the line feed leaves the carriage return of a CR LF file on each line; the
    // trimming in the loop removes it.
    const QStringList lines = QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'));

    try {
        RegisterQuarvoFoundationClasses();
        QuarvoPtr<TYClass_GUnitSystem> catalogue = TY_Quarvo::CreateRoot<TYClass_GUnitSystem>();
        // The group that unit lines are added to: null until the first group line, then the latest
        // group read.
        TYClass_GUnitSystem_UnitsGroup* group = nullptr;
        for (qsizetype n = 0; n < lines.size(); ++n) {
            const QString line = lines[n].trimmed();
            const QString where = QStringLiteral("%1:%2: ").arg(sourceName).arg(n + 1);
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
            // The line is already trimmed, so a bare "version" does not match the prefix with its
            // space; it falls through to the unit branch and fails there on its column count.
            if (line.startsWith(QLatin1String("version "))) {
                bool ok = false;
                const uint version = line.mid(8).trimmed().toUInt(&ok);
                // toUInt accepts "0" as a number, hence the separate test; a negative or too large
                // value clears ok.
                if (!ok || version == 0) Fail(where + QStringLiteral("the version is no positive number"));
                catalogue->SetVersion(version);
                continue;
            }
            if (line.startsWith(QLatin1String("group "))) {
                const QStringList names = Columns(line.mid(6));
                if (names.size() != 2 || names[0].isEmpty() || names[1].isEmpty())
                    Fail(where + QStringLiteral("a group needs a German and an English name"));
                group = static_cast<TYClass_GUnitSystem_UnitsGroup*>(
                    catalogue->UnitGroups()->AddClassToCollection(TYClass_GUnitSystem_UnitsGroup::QClass));
                group->NameLocalizeStrings()->SetString(ystr_german, names[0]);
                group->NameLocalizeStrings()->SetString(ystr_english, names[1]);
                continue;
            }
            const QStringList c = Columns(line);
            // Must come before the columns are read, as c[4] needs all five. An empty expression
            // still counts as a column and is left to the validation below.
            if (c.size() != 5) Fail(where + QStringLiteral("a unit has five columns"));
            if (!group) Fail(where + QStringLiteral("a unit before the first group"));
            auto* unit = static_cast<TYClass_GUnitSystem_Unit*>(
                group->Units()->AddClassToCollection(TYClass_GUnitSystem_Unit::QClass));
            unit->SymbolLocalizeStrings()->SetString(ystr_german, c[0]);
            unit->SymbolLocalizeStrings()->SetString(ystr_russian, c[1]);
            unit->NameLocalizeStrings()->SetString(ystr_german, c[2]);
            unit->NameLocalizeStrings()->SetString(ystr_english, c[3]);
            unit->SetExpression(c[4]);
            // Validated only once all texts and the expression are set, while the line number is
            // still at hand for the message.
            TTY_ValidInfo info;
            if (!unit->ClassIsValid(unit, info))
                Fail(where + c[0] + QStringLiteral(": ") + info.ErrorMessage);
        }
        if (!catalogue->BuildUnitDict()) Fail(QStringLiteral("a symbol is used twice"));

        const TYClass_GUnitSystem_UnitsGroups* groups = catalogue->UnitGroups();
        for (int g = 0; g < groups->Count(); ++g) {
            const TYClass_GUnitSystem_Units* units = groups->Group(g)->Units();
            // The first unit is the reference of its group, so a group of four units takes three
            // conversions, starting at index 1.
            const QString first = units->Unit(0)->UnitShortName();
            for (int u = 1; u < units->Count(); ++u) {
                // Fresh for each unit, so that the reason reported belongs to this pair. The map
                // is dropped; only the success counts here.
                TUnitConversionProtocol protocol;
                std::unique_ptr<TAffineConstant> map;
                if (!catalogue->GetConversionFactor(units->Unit(u)->UnitShortName(), first, protocol, map))
                    Fail(units->Unit(u)->UnitShortName() + QStringLiteral(" does not convert to ") + first +
                         QStringLiteral(": ") + protocol.Reason);
            }
        }
        // Saved last, so a catalogue that fails a check above leaves the output file untouched.
        catalogue->SaveQuarvoClassToFile(QString::fromLocal8Bit(argv[2]));
    } catch (const EQuarvoError& e) {
        // Handlers are tried in order, so this one stays ahead of the general one to keep the
        // error number and details in the message.
        Fail(QStringLiteral("%1 %2 %3").arg(e.GDError()).arg(e.Message(), e.Errors().join(QLatin1Char(' '))));
    } catch (const std::exception& e) {
        Fail(QString::fromUtf8(e.what()));
    }
    return 0;
}
