/*
 * Supplies display texts for export options and turns configured names into usable file and sheet
 * names. The texts come from numbered resources, and the list functions call the single-text
 * functions so that both always agree. Name building only handles strings, while the target check
 * touches the disk and can create folders. Failures leave as exceptions, so a caller that gets
 * past the target check may go on to write.
 */
#include "model/exports/Quarvo_ExportTables.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"

#include <QDir>
#include <QFileInfo>

QString ExportFileFormatText(TExportFileFormat Format)
{
    switch (Format) {
    case meff_Excel: return GetResString(3611);
    case meff_Access: return GetResString(10100);
    case meff_CSV: return GetResString(5698);
    case meff_UserDefined: break;
    }
    // Reached by meff_UserDefined and by a value outside the enum.
    return GetResString(1219);
}

QStringList ExportFileFormatTexts(bool WithUserDefined)
{
    QStringList texts;
    // Runs in enum order from 0, so a text's index in the list equals its enum value.
    for (int f = meff_Excel; f <= (WithUserDefined ? meff_UserDefined : meff_CSV); ++f)
        texts.append(ExportFileFormatText(TExportFileFormat(f)));
    return texts;
}

QString ExportHeaderTypeText(TExportHeaderType HeaderType)
{
    const QString unit = QStringLiteral(" - ") + GetResString(5290);
    switch (HeaderType) {
    case meh_None: return GetResString(3721);
    case meh_Shortname: return GetResString(6312);
    case meh_ShortWithUnit: return GetResString(6312) + unit;
    case meh_Longname: return GetResString(6301);
    case meh_LongWithUnit: return GetResString(6301) + unit;
    case meh_UserDefined: break;
    }
    return GetResString(1219);
}

QStringList ExportHeaderTypeTexts(bool WithUserDefined)
{
    QStringList texts;
    for (int h = meh_None; h <= (WithUserDefined ? meh_UserDefined : meh_LongWithUnit); ++h)
        texts.append(ExportHeaderTypeText(TExportHeaderType(h)));
    return texts;
}

QString ExportFileNameEnhancementText(TExportFileNameEnhancement Enhancement)
{
    switch (Enhancement) {
    case mefne_Without: return GetResString(3721);
    case mefne_Date: return GetResString(2053);
    case mefne_DateTime: break;
    }
    return GetResString(2053) + QStringLiteral(" + ") + GetResString(6167);
}

QStringList ExportFileNameEnhancementTexts()
{
    return {ExportFileNameEnhancementText(mefne_Without), ExportFileNameEnhancementText(mefne_Date),
            ExportFileNameEnhancementText(mefne_DateTime)};
}

QString ExportFileFormatExtension(TExportFileFormat Format)
{
    switch (Format) {
    case meff_Excel: return QStringLiteral(".xlsx");
    case meff_Access: return QStringLiteral(".mdb");
    case meff_CSV: return QStringLiteral(".csv");
    case meff_UserDefined: break;
    }
    return QString();
}

QString ExportEnhancedFileName(const QString& FileName, TExportFileNameEnhancement Enhancement,
                               TExportFileFormat Format, const QDateTime& Now)
{
    // The configured names may come from either platform: both separators
    // end a folder, and only a dot after the last one starts an extension.
    const qsizetype separator =
        std::max(FileName.lastIndexOf(QLatin1Char('/')), FileName.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = FileName.lastIndexOf(QLatin1Char('.'));
    // The + 1 keeps a leading dot as part of the name: "out/.cfg" has separator 3 and dot 4, so
    // nothing is cut, while "out/a.csv" becomes "out/a". In "v1.2/data" the dot lies before the
    // separator and stays.
    QString name = dot > separator + 1 ? FileName.left(dot) : FileName;
    if (Enhancement == mefne_Date)
        name += Now.toString(QStringLiteral("'_'yyyyMMdd"));
    else if (Enhancement == mefne_DateTime)
        name += Now.toString(QStringLiteral("'_'yyyyMMddHHmmss"));
    return name + ExportFileFormatExtension(Format);
}

QString QuarvoExportSheetName(const QString& Name, const QStringList& Taken)
{
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    QString name;
    for (QChar c : Name)
        if (!forbidden.contains(c)) name += c;
    auto trimApostrophes = [](QString& s) {
        while (s.startsWith(QLatin1Char('\'')))
            s.remove(0, 1);
        while (s.endsWith(QLatin1Char('\'')))
            s.chop(1);
    };
    // Apostrophes are trimmed again after the cut, because shortening can leave one at the new
    // end. The result may therefore be shorter than length, never longer.
    auto cut = [&](QString s, qsizetype length) {
        if (s.size() > length) {
            s.truncate(length);
            // A surrogate pair is kept whole.
            if (!s.isEmpty() && s.back().isHighSurrogate()) s.chop(1);
        }
        trimApostrophes(s);
        return s;
    };
    trimApostrophes(name);
    name = cut(name.trimmed(), 31);
    // Replaced before the check against Taken, so a second empty name becomes "Sheet~1".
    if (name.isEmpty()) name = QStringLiteral("Sheet");
    auto taken = [&](const QString& candidate) {
        return std::any_of(Taken.cbegin(), Taken.cend(),
                           [&](const QString& t) { return t.compare(candidate, Qt::CaseInsensitive) == 0; });
    };
    if (!taken(name)) return name;
    // Each try cuts the original name again, not the previous candidate: a 31-character name keeps
    // up to 29 characters before "~1" and 28 before "~10". The suffix differs each time and Taken
    // is finite, so the loop ends.
    for (int n = 1;; ++n) {
        const QString suffix = QStringLiteral("~%1").arg(n);
        const QString candidate = cut(name, 31 - suffix.size()) + suffix;
        if (!taken(candidate)) return candidate;
    }
}

void QuarvoPrepareExportTarget(const QString& FileName)
{
    const QFileInfo file(FileName);
    const QString folder = file.absolutePath();
    // mkpath also succeeds when the folder already exists. A folder created here remains even if
    // the check below raises.
    if (!QDir().mkpath(folder)) throw EQuarvoError::CreateResFmt(2759, {FileName});
    // A file that doesn't exist yet has no permissions to test, so its folder is tested instead.
    const bool writable = file.exists() ? file.isFile() && file.isWritable() : QFileInfo(folder).isWritable();
    if (FileName.isEmpty() || file.isDir() || !writable) throw EQuarvoError::CreateResFmt(1709, {FileName});
}

void QuarvoRefuseAccessExport(const QString& FileName)
{
    throw EYdoInternalError(YDO_IE_AccessReadOnly, FileName);
}
