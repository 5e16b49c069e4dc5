// libFuzzer target of the report generator's template texts (`make fuzz`):
// a template comes from any user. The input is the text of "content.xml",
// up to a first NUL, then that of "styles.xml"; both are packed into a
// template, opened, every placeholder answered with a value that needs
// escaping, every value macro resolved with one, and the report written.
// Nothing but the program's own errors may escape, the report's first entry
// is "mimetype" when the template had one, and a reset gives the texts as
// opened.
#include "core/EQuarvoError.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "ui/publications/TYCLASS_QuarvoOpenDocumentText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype nul = input.indexOf('\0');
    const QByteArray content = nul < 0 ? input : input.left(nul);
    const QByteArray styles = nul < 0 ? QByteArray() : input.mid(nul + 1);
    static QTemporaryDir dir;
    const QString templ = dir.filePath(QStringLiteral("t.odt"));
    const QString report = dir.filePath(QStringLiteral("r.odt"));
    {
        int code = 0;
        zip_t* z = zip_open(QFile::encodeName(templ).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        if (!z) return 0;
        static const QByteArray mime("application/vnd.oasis.opendocument.text");
        zip_file_add(z, "mimetype", zip_source_buffer(z, mime.constData(), zip_uint64_t(mime.size()), 0), 0);
        zip_file_add(z, "content.xml",
                     zip_source_buffer(z, content.constData(), zip_uint64_t(content.size()), 0), 0);
        zip_file_add(z, "styles.xml",
                     zip_source_buffer(z, styles.constData(), zip_uint64_t(styles.size()), 0), 0);
        if (zip_close(z) != 0) {
            zip_discard(z);
            return 0;
        }
    }
    QuarvoPtr<TYCLASS_QuarvoOpenDocumentText> odt = TY_Quarvo::CreateRoot<TYCLASS_QuarvoOpenDocumentText>();
    try {
        odt->OpenDocument(templ, QString());
        const QString opened = odt->Document();
        const QString openedStyles = odt->Styles();
        TYClass_InputPropertiesValues* values = odt->InputPropertiesValues();
        for (int i = 0; i < values->Count(); ++i)
            values->ValueAt(i)->SetInputValue(QStringLiteral("A & <b>"));
        odt->MacroEvaluator = [](const QString& E) { return E.size() % 2 ? E : QStringLiteral("\"x\" & y"); };
        odt->PrepareDocument();
        odt->ProducePropertiesValues();
        odt->ProduceLayouts(QStringLiteral("db"), QStringLiteral("user"), QStringLiteral("secret"), false);
        for (const QString& request : odt->LayoutRequests)
            if (request.contains(QLatin1String("secret"))) std::abort();
        odt->ProduceMakros(size % 2 == 0);
        odt->SaveToFile(report);
        int code = 0;
        zip_t* z = zip_open(QFile::encodeName(report).constData(), ZIP_RDONLY, &code);
        if (!z) std::abort();
        const char* first = zip_get_name(z, 0, 0);
        if (!first || QByteArray(first) != "mimetype") std::abort();
        zip_discard(z);
        odt->ResetDocument();
        if (odt->Document() != opened || odt->Styles() != openedStyles) std::abort();
    } catch (const EQuarvoError&) {  // NOLINT(bugprone-empty-catch): a refused template is an answer
    }
    odt->CloseDocument();
    return 0;
}
