// The pages of the help topics: look-up in the package or the language
// folder, the missing-page texts, link markers and the full-text search.
#include "core/TY_Resources.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "foundation/richtext/Quarvo_RTFCodec.h"
#include "help/QuarvoHelp.h"
#include "help/QuarvoHelpSource.h"
#include "help/QuarvoHelper.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtConcurrent/QtConcurrentRun>

#include <QFuture>

namespace {

// The largest page file read from the language folder.
constexpr qint64 kMaxPageBytes = 8 * 1024 * 1024;

// Joins the base name that package pages use as well to the folder extension; topic 1062 gives
// H0000001062.RTF.
QString PageName(qint32 ID)
{
    return HelpPageBaseName(ID) + QStringLiteral(".RTF");
}

// The page of a package: under the folder of the user language, and, for a
// language without pages of its own in the package (French in english.qch),
// under the package's own language.
QByteArray PackagePage(const TY_QuarvoHelper& Helper, qint32 ID)
{
    // A package can be named in the helper without a reader for it; the page then counts as
    // absent, like one that neither folder holds.
    const TQuarvoHelpPackage* package = Helper.HelpZip();
    if (!package) return {};
    const QString file = HelpPageBaseName(ID) + QStringLiteral(".html");
    QByteArray data =
        package->FileData(TYClass_StringResources::GetLanguageFolderName() + QLatin1Char('/') + file);
    // Empty data stands for "not in this folder", so a page of zero bytes under the user language
    // also falls through to the package's own language.
    if (data.isEmpty())
        data = package->FileData(TY_QuarvoHelper::HelpLanguage().toUpper() + QLatin1Char('/') + file);
    return data;
}

// RTFGetDocument and PageText both take the path from here, so the page shown and the page
// searched are the same file.
QString FolderPagePath(const TY_QuarvoHelp& Topic)
{
    return Topic.GetFinalLanguagePath() + PageName(Topic.HelpClassID);
}

// Found tells an empty page from a missing one, since both come back as an empty string. The
// callers must test Found and not the text.
QString ReadFolderPage(const QString& Path, bool& Found)
{
    Found = false;
    QFile f(Path);
    // A folder of that name, a file that can't be opened and a file above the size limit all count
    // as not found. The size is checked before anything is read, so an oversized file is not
    // loaded into memory; one of exactly 8388608 bytes is still read.
    if (!QFileInfo(Path).isFile() || f.size() > kMaxPageBytes || !f.open(QIODevice::ReadOnly)) return {};
    Found = true;
    // Pages are 7-bit RTF; anything else is read as Latin-1 text.
    return QString::fromLatin1(f.readAll());
}

// The advice to update, only where an update can be had.
QString UpdateAdvice()
{
    // Gives an empty string when there is no helper or no update to be had; WriteMissingText drops
    // empty parts, so callers can pass the result on unchecked.
    const TY_QuarvoHelper* helper = HelpSystem();
    if (!helper || !helper->CanUpdate()) return {};
    return GetResStringFmt(2421, {GetResString(2387)});
}

// Joins the parts that hold text with one blank line between them. Parts such as "A", "" and "B"
// give "A", a blank line and "B", with no gap left for the empty one.
void WriteMissingText(QTextDocument& Document, const QStringList& Parts)
{
    QStringList shown;
    for (const QString& p : Parts)
        if (!p.isEmpty()) shown.append(p);
    Document.clear();
    Document.setDefaultFont(QFont(QStringLiteral("Verdana"), 10));
    Document.setPlainText(shown.join(QStringLiteral("\n\n")));
}

}  // namespace

// Turns a page into the text the search looks through. The steps depend on their order: block ends
// become line breaks before the tags go, and entities are decoded last, so an escaped "&lt;b&gt;"
// ends up as the visible text "<b>" and is not removed as a tag.
QString HelpPagePlainText(const QByteArray& Html)
{
    static const QRegularExpression blockEnd(QStringLiteral("</(p|h[1-6]|li|ul|title|div)>|<br\\s*/?>"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entity(
        QStringLiteral("&(#[0-9]+|#x[0-9a-fA-F]+|amp|lt|gt|quot|apos|nbsp);"));
    QString s = QString::fromUtf8(Html);
    // Everything ahead of the body goes, the title included, so a word found only in the title is
    // no hit. A page without a body tag is kept whole.
    const qsizetype body = s.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    if (body >= 0) s = s.mid(body);
    // Without these breaks the last word of one paragraph would run into the first of the next:
    // "<p>one</p><p>two</p>" would become "onetwo" and match a search for "et".
    s.replace(blockEnd, QStringLiteral("\n"));
    s.remove(tag);
    QString out;
    out.reserve(s.size());
    qsizetype last = 0;
    // One pass over the source text, with the decoded characters written to a separate string, so
    // nothing is decoded twice: "&amp;lt;" becomes "&lt;" and stays so.
    for (auto it = entity.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(s).mid(last, m.capturedStart() - last);
        const QString e = m.captured(1);
        if (e == QLatin1String("amp"))
            out += QLatin1Char('&');
        else if (e == QLatin1String("lt"))
            out += QLatin1Char('<');
        else if (e == QLatin1String("gt"))
            out += QLatin1Char('>');
        else if (e == QLatin1String("quot"))
            out += QLatin1Char('"');
        else if (e == QLatin1String("apos"))
            out += QLatin1Char('\'');
        else if (e == QLatin1String("nbsp"))
            out += QChar(0xA0);
        else {
            // Numeric forms, decimal or hexadecimal: "#65" and "#x41" both give "A". Zero, values
            // above 0x10FFFF and numbers too large for toUInt add nothing, so the entity
            // disappears from the text.
            bool ok = false;
            const uint code =
                e.startsWith(QLatin1String("#x")) ? e.mid(2).toUInt(&ok, 16) : e.mid(1).toUInt(&ok);
            if (ok && code > 0 && code <= 0x10FFFF)
                out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        }
        last = m.capturedEnd();
    }
    // The rest after the last entity, or the whole text if there was none.
    out += QStringView(s).mid(last);
    return out;
}

// The result ends in a slash, so a file name can be appended directly. Languages other than German
// and Russian use the English folder. With no helper or an empty help folder the path is relative,
// such as "GERMAN/".
QString TY_QuarvoHelp::GetFinalLanguagePath() const
{
    const TY_QuarvoHelper* helper = HelpSystem();
    QString folder = helper ? helper->HelpFolder() : QString();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    switch (CurrentResourceLanguage()) {
    case ystr_german: return folder + QStringLiteral("GERMAN/");
    case ystr_russian: return folder + QStringLiteral("RUSSIAN/");
    default: return folder + QStringLiteral("ENGLISH/");
    }
}

// Fills Document and tells where the page came from. A named package takes precedence over the
// folder: if it lacks the page, the missing-page text is shown and the language folder is not
// tried. The folder is used when no package is named.
TY_QuarvoHelp::TPageSource TY_QuarvoHelp::RTFGetDocument(QTextDocument& Document) const
{
    Document.clear();
    const TY_QuarvoHelper* helper = HelpSystem();
    if (helper && !helper->HelpZipName().isEmpty()) {
        const QByteArray html = PackagePage(*helper, HelpClassID);
        if (!html.isEmpty()) {
            Document.setHtml(QString::fromUtf8(html));
            return TPageSource::Package;
        }
        // No path is named here, unlike in the folder case below, because the page would have come
        // out of the package and not from a file of its own.
        WriteMissingText(Document, {GetResString(3657), UpdateAdvice()});
        return TPageSource::Missing;
    }
    const QString path = FolderPagePath(*this);
    bool found = false;
    const QString rtf = ReadFolderPage(path, found);
    if (found) {
        // A page the reader cuts short shows what it read.
        ReadRTFIntoDocument(rtf, Document);
        return TPageSource::Folder;
    }
    WriteMissingText(Document,
                     {GetResString(3657), GetResStringFmt(1044, {path}), GetResString(3003), UpdateAdvice()});
    return TPageSource::Missing;
}

// The text that the searches look through. A missing page gives an empty string and not the
// missing-page text, so a search can't hit the words of that message. Package texts are cached by
// topic ID; folder pages are read and parsed again at each call.
QString TY_QuarvoHelp::PageText() const
{
    TY_QuarvoHelper* helper = HelpSystem();
    if (helper && !helper->HelpZipName().isEmpty()) {
        TQuarvoHelpTextCache& cache = helper->TextCache();
        {
            // The lock covers the look-up alone. Reading and converting the page happen without
            // it, so a search worker using the same cache isn't held up; if two threads convert
            // the same page at once, the later insert replaces the earlier one.
            QMutexLocker lock(&cache.Mutex);
            const auto it = cache.Texts.constFind(HelpClassID);
            if (it != cache.Texts.cend()) return *it;
        }
        const QString text = HelpPagePlainText(PackagePage(*helper, HelpClassID));
        QMutexLocker lock(&cache.Mutex);
        cache.Texts.insert(HelpClassID, text);
        return text;
    }
    bool found = false;
    const QString rtf = ReadFolderPage(FolderPagePath(*this), found);
    if (!found) return {};
    // The RTF goes through a temporary document, which leaves the plain text without control words
    // that a search could match.
    QTextDocument document;
    ReadRTFIntoDocument(rtf, document);
    return document.toPlainText();
}

// Works in two passes: first the links that came with the page are removed, then the markers are
// turned into links of our own. In the other order the first pass would delete the links just
// made.
void TY_QuarvoHelp::RTFReplaceQuarvoHelpLinks(QTextDocument& Document)
{
    // The links a page brings are dropped with their text.
    for (QTextBlock block = Document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd();) {
            const QTextFragment f = it.fragment();
            ++it;
            if (f.isValid() && f.charFormat().isAnchor()) {
                QTextCursor c(&Document);
                c.setPosition(f.position());
                c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
                c.removeSelectedText();
                // Removing text changes the fragments of the block, so the iterator can't be used
                // any further. The restart comes to an end because each one follows the removal of
                // a linked fragment.
                it = block.begin();
            }
        }
    }
    // A page with this text anywhere, in any letter case, keeps its markers as they are. Its own
    // links have already been removed by then.
    if (!Document.find(QStringLiteral("HR:LNK")).isNull()) return;
    TY_QuarvoHelper* helper = HelpSystem();
    static const QRegularExpression pair(QStringLiteral("#.*?#"));
    static const QString marker = QStringLiteral("#QuarvoHelpLink:");
    QTextCursor from(&Document);
    for (;;) {
        // The search works block by block, so a pair can't reach from one paragraph into the next.
        QTextCursor match = Document.find(pair, from);
        if (match.isNull()) break;
        const QString text = match.selectedText();
        if (!text.contains(marker, Qt::CaseInsensitive)) {
            // Pairs do not overlap: a stray "#" before a marker takes the
            // marker's first "#" (the generator refuses such a line).
            from.setPosition(match.selectionEnd());
            continue;
        }
        // The caption and the target, whatever the marker's case.
        const qsizetype open = text.indexOf(QLatin1Char('<'));
        const qsizetype close = text.indexOf(QLatin1Char('>'));
        const QString caption = open >= 0 && close > open ? text.mid(open + 1, close - open - 1) : QString();
        QString target = close >= 0 ? text.mid(close + 1) : QString();
        while (target.endsWith(QLatin1Char('#')))
            target.chop(1);
        const int start = match.selectionStart();
        // The caption takes the marker's own font and colour, but no link; that is merged in
        // below, once the target has proved to be a topic that can be opened.
        QTextCharFormat plain = match.charFormat();
        plain.setAnchor(false);
        plain.setAnchorHref(QString());
        match.insertText(caption, plain);
        bool isNumber = false;
        const qint32 id = target.toInt(&isNumber);
        // Only a topic the tree shows can be jumped to; a target that is no
        // number stays text, since no topic could be opened for it.
        const TY_QuarvoHelp* topic = isNumber && helper ? helper->HelpRoot().FindHelpClassByID(id) : nullptr;
        if (topic && topic->Reachable() && !caption.isEmpty()) {
            QTextCursor link(&Document);
            // Inserting the caption leaves no selection behind, so the caption is selected again
            // by its position, with a cursor of its own.
            link.setPosition(start);
            link.setPosition(start + int(caption.size()), QTextCursor::KeepAnchor);
            QTextCharFormat f;
            f.setAnchor(true);
            f.setAnchorHref(QString::number(id));
            f.setFontUnderline(true);
            f.setForeground(QColor(0, 0, 255));
            link.mergeCharFormat(f);
        }
        // The search goes on right behind the caption. In "see #QuarvoHelpLink:<Databases>569#
        // end" the caption starts at 4 and is 9 long, so the next search starts at 13.
        from = QTextCursor(&Document);
        from.setPosition(start + int(caption.size()));
    }
}

// Lists the topics whose page holds SearchBy, each topic ahead of its subtopics, on the calling
// thread. An empty SearchBy finds nothing but still walks the tree. An invisible topic is left out
// together with everything below it.
void TY_QuarvoHelp::ListViewSearchRTF(QList<TQuarvoHelpListItem>& Items, const QString& SearchBy,
                                      const std::atomic<bool>* Cancel,
                                      const std::function<void(int)>& Progress)
{
    Items.clear();
    int visited = 0;
    const std::function<void(TY_QuarvoHelp*)> visit = [&](TY_QuarvoHelp* t) {
        // Progress comes ahead of the Cancel check, so a callback that sets the flag stops the
        // search before this topic's page is read. Hits found up to then stay in Items.
        if (Progress) Progress(++visited);
        if (Cancel && Cancel->load()) return;
        if (!t->Visible) return;
        if (!SearchBy.isEmpty() && t->PageText().contains(SearchBy, Qt::CaseInsensitive))
            Items.append({t->GetExtendedHelpClassName(), t, t->ImageIndex});
        for (const auto& item : t->FItems)
            visit(item.get());
    };
    if (Reachable()) visit(this);
    // A count of 0 tells the caller that the walk has ended, also after a cancel or when the
    // starting topic is not reachable.
    if (Progress) Progress(0);
}

// Marks the hits in yellow in the document itself and returns their number. SearchOptions holds
// QTextDocument::FindFlag bits; without FindCaseSensitively the letter case is ignored.
int TY_QuarvoHelp::RTFShowFullTextResults(QTextDocument& Document, const QString& SearchText,
                                          int SearchOptions)
{
    if (SearchText.isEmpty()) return 0;
    int hits = 0;
    QTextCursor edit(&Document);
    // Groups the changes into one edit, so the layout is not updated for each hit.
    edit.beginEditBlock();
    QTextCursor from(&Document);
    for (;;) {
        QTextCursor hit = Document.find(SearchText, from, QTextDocument::FindFlags(SearchOptions));
        if (hit.isNull()) break;
        QTextCharFormat f;
        f.setBackground(QColor(255, 255, 0));
        hit.mergeCharFormat(f);
        ++hits;
        from = hit;
        from.clearSelection();
    }
    edit.endEditBlock();
    return hits;
}

// Inserts LinkURL as both the visible text and the target. Pos is brought into range: the last
// cursor position is characterCount() - 1, so for "ab", with a count of 3, it may be 0 to 2.
void TY_QuarvoHelp::InsertHyperlink(QTextDocument& Document, int Pos, const QString& LinkURL)
{
    QTextCursor c(&Document);
    c.setPosition(qBound(0, Pos, Document.characterCount() - 1));
    QTextCharFormat f = c.charFormat();
    f.setAnchor(true);
    f.setAnchorHref(LinkURL);
    c.insertText(LinkURL, f);
}

// --- the search in a worker ---------------------------------------------------

struct TQuarvoHelpSearchTask::TRun {
    QFuture<QList<qint32>> Future;
    QList<qint32> Ready;  // the hits of a search that ran at its start
    bool Worker = false;
};

// Defined here and not in the header because the unique_ptr member needs the complete TRun.
TQuarvoHelpSearchTask::TQuarvoHelpSearchTask() = default;

// A QFuture neither cancels nor waits when it is destroyed, so both are done here; otherwise the
// worker would go on reading after the task is gone.
TQuarvoHelpSearchTask::~TQuarvoHelpSearchTask()
{
    Cancel();
    if (FRun && FRun->Worker) FRun->Future.waitForFinished();
}

// False for a search that ran within Start, since that one has finished by the time Start returns.
bool TQuarvoHelpSearchTask::Running() const
{
    return FRun && FRun->Worker && FRun->Future.isRunning();
}

// Searches From and the topics below it. With a package the pages are read by a worker; folder
// pages are searched right here before Start returns. From must belong to Helper's tree, because
// the folder branch looks each ID up there again without a null check.
void TQuarvoHelpSearchTask::Start(TY_QuarvoHelper& Helper, TY_QuarvoHelp& From, const QString& SearchBy)
{
    Cancel();
    if (FRun && FRun->Worker) FRun->Future.waitForFinished();
    // A new flag and counter for each run: the old flag is already set by Cancel and would stop
    // the new search at once.
    FCancel = std::make_shared<std::atomic<bool>>(false);
    FVisited = std::make_shared<std::atomic<int>>(0);
    FRun = std::make_unique<TRun>();
    // Topic IDs are collected on the calling thread, so the worker needs neither the topic tree
    // nor pointers into it.
    QList<qint32> topics;
    if (From.Reachable())
        From.ForEach([&](TY_QuarvoHelp* t) {
            if (t->Reachable()) topics.append(t->HelpClassID);
        });
    if (Helper.HelpZipName().isEmpty() || SearchBy.isEmpty()) {
        for (qint32 id : std::as_const(topics)) {
            if (FCancel->load() || SearchBy.isEmpty()) break;
            ++*FVisited;
            if (Helper.HelpRoot().FindHelpClassByID(id)->PageText().contains(SearchBy, Qt::CaseInsensitive))
                FRun->Ready.append(id);
        }
        return;
    }
    FRun->Worker = true;
    const std::shared_ptr<TQuarvoHelpTextCache> cache = Helper.SharedTextCache();
    quint64 generation = 0;
    {
        // Remembers the state of the cache at the start. If the number differs later, the worker
        // neither takes texts from the cache nor adds its own.
        QMutexLocker lock(&cache->Mutex);
        generation = cache->Generation;
    }
    const QString packageFile = Helper.HelpZipName();
    // Worked out before the worker starts, so a change of language during the search doesn't mix
    // pages of two languages. The order is that of PackagePage: user language first, then the
    // package's own.
    const QStringList folders = {TYClass_StringResources::GetLanguageFolderName(),
                                 TY_QuarvoHelper::HelpLanguage().toUpper()};
    // Captures by value; the cache, flag and counter are shared pointers, so they live as long as
    // the worker uses them.
    FRun->Future = QtConcurrent::run([=, cancel = FCancel, visited = FVisited]() {
        QList<qint32> hits;
        // The worker's own reader: a package reader belongs to the thread
        // that opened it. Opened only when a text is not in the cache.
        std::unique_ptr<TQuarvoHelpPackage> package;
        bool opened = false;
        for (qint32 id : topics) {
            // Checked once per topic, so a cancel takes effect after the current page, and the
            // hits so far are returned.
            if (cancel->load()) break;
            ++*visited;
            QString text;
            bool cached = false;
            {
                QMutexLocker lock(&cache->Mutex);
                const auto it = cache->Texts.constFind(id);
                if (cache->Generation == generation && it != cache->Texts.cend()) {
                    text = *it;
                    cached = true;
                }
            }
            if (!cached) {
                if (!opened) {
                    package = TQuarvoHelpPackage::Open(packageFile);
                    opened = true;
                }
                if (package) {
                    const QString file = HelpPageBaseName(id) + QStringLiteral(".html");
                    QByteArray html;
                    for (const QString& folder : folders) {
                        html = package->FileData(folder + QLatin1Char('/') + file);
                        if (!html.isEmpty()) break;
                    }
                    text = HelpPagePlainText(html);
                }
                // Taken again after reading and converting, which run without the lock; Generation
                // may have changed in the meantime and is compared once more.
                QMutexLocker lock(&cache->Mutex);
                if (cache->Generation == generation) cache->Texts.insert(id, text);
            }
            if (text.contains(SearchBy, Qt::CaseInsensitive)) hits.append(id);
        }
        return hits;
    });
}

// Blocks until the worker is done and returns the topic IDs in the order they were collected.
// Before a first Start the list is empty; after a cancel it holds the hits found so far. The
// result is kept, so a second call gives the same list.
QList<qint32> TQuarvoHelpSearchTask::Wait()
{
    if (!FRun) return {};
    if (!FRun->Worker) return FRun->Ready;
    FRun->Future.waitForFinished();
    return FRun->Future.result();
}
