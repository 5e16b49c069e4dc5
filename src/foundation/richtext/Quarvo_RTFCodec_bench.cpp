// Reading and writing a document of about 1 MB of RTF with the codec,
// beside Qt's own HTML writing and reading of the same QTextDocument in the
// same run: the HTML pair is the reference the codec's cost is judged by.
#include "foundation/richtext/Quarvo_RTFCodec.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace {

// Paragraphs of mixed runs (bold, italic, colours, sizes, a non-Latin word)
// until the RTF reaches 1 MB.
std::unique_ptr<QTextDocument> RTFBenchDocument()
{
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor c(doc.get());
    QTextCharFormat bold, red, big, plain;
    bold.setFontWeight(QFont::Bold);
    red.setForeground(QColor(200, 0, 0));
    red.setFontItalic(true);
    big.setFontPointSize(14);
    for (int i = 0; WriteDocumentAsRTF(*doc, 1252).size() < 1024 * 1024; ++i) {
        for (int k = 0; k < 200; ++k) {
            QTextBlockFormat bf;
            bf.setAlignment(k % 3 == 0 ? Qt::AlignLeft : k % 3 == 1 ? Qt::AlignHCenter : Qt::AlignRight);
            c.insertBlock(bf);
            c.insertText(QStringLiteral("Layer %1 of borehole B-%2: ").arg(k).arg(i), bold);
            c.insertText(QStringLiteral("silty sand, medium dense, "), plain);
            c.insertText(QStringLiteral("groundwater at 3.5 m "), red);
            c.insertText(QString::fromUtf8("Суглинок "), big);
            c.insertText(QStringLiteral("with gravel."), plain);
        }
    }
    return doc;
}

const QTextDocument& BenchDocument()
{
    // Qt's HTML reader measures fonts, which needs the GUI application.
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "Quarvo_RTFCodec_bench";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
    }
    static const std::unique_ptr<QTextDocument> doc = RTFBenchDocument();
    return *doc;
}

void BM_RTFWrite(benchmark::State& state)
{
    const QTextDocument& doc = BenchDocument();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString rtf = WriteDocumentAsRTF(doc, 1252);
        bytes += rtf.size();
        benchmark::DoNotOptimize(rtf.constData());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_RTFWrite)->Unit(benchmark::kMillisecond);

void BM_RTFRead(benchmark::State& state)
{
    const QString rtf = WriteDocumentAsRTF(BenchDocument(), 1252);
    TRTFReadOptions options;
    options.FontInstalled = [](const QString&) { return true; };
    for (auto _ : state) {
        QTextDocument doc;
        ReadRTFIntoDocument(rtf, doc, options);
        benchmark::DoNotOptimize(doc.blockCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_RTFRead)->Unit(benchmark::kMillisecond);

void BM_HtmlWrite(benchmark::State& state)
{
    const QTextDocument& doc = BenchDocument();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString html = doc.toHtml();
        bytes += html.size();
        benchmark::DoNotOptimize(html.constData());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_HtmlWrite)->Unit(benchmark::kMillisecond);

void BM_HtmlRead(benchmark::State& state)
{
    const QString html = BenchDocument().toHtml();
    for (auto _ : state) {
        QTextDocument doc;
        doc.setHtml(html);
        benchmark::DoNotOptimize(doc.blockCount());
    }
    state.SetBytesProcessed(state.iterations() * html.size());
}
BENCHMARK(BM_HtmlRead)->Unit(benchmark::kMillisecond);

}  // namespace
