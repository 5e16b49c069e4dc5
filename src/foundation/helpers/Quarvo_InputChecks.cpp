/*
 * Turns the text of an entry into a state image and a hint. The file and folder checks leave an
 * empty entry neutral and pass their yes or no to one shared helper, while the last check rejects
 * an empty entry.
 */
#include "foundation/helpers/Quarvo_InputChecks.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_IOUtils.h"

#include <QFileInfo>

namespace {

void SetInputState(bool Valid, quint32 MessageID, const QString& Text, int& ImageIndex, QString& Message)
{
    ImageIndex = Valid ? QuarvoInputValidImage : QuarvoInputInvalidImage;
    // The message is fetched only for an invalid entry, so a valid one ends with an empty hint.
    Message = Valid ? QString() : GetResStringFmt(MessageID, {Text});
}

bool IsExistingFile(const QString& Text)
{
    const QFileInfo info(Text);
    // exists() is true for folders as well, so without the second test a folder would pass as a
    // file.
    return info.exists() && !info.isDir();
}

}  // namespace

void ValidateFileInput(const QString& Text, int& ImageIndex, QString& Message)
{
    Message.clear();
    ImageIndex = -1;
    if (Text.isEmpty()) return;
    SetInputState(IsExistingFile(Text), 3692, Text, ImageIndex, Message);
}

void ValidateFolderInput(const QString& Text, int& ImageIndex, QString& Message)
{
    Message.clear();
    ImageIndex = -1;
    if (Text.isEmpty()) return;
    SetInputState(FolderExists(Text), 8212, Text, ImageIndex, Message);
}

void ValidateNewFileInput(const QString& Text, int& ImageIndex, QString& Message)
{
    Message.clear();
    ImageIndex = -1;
    if (Text.isEmpty()) return;
    SetInputState(!IsExistingFile(Text), 10105, Text, ImageIndex, Message);
}

void ValidateNotEmptyInput(const QString& Text, int& ImageIndex, QString& Message)
{
    Message.clear();
    ImageIndex = QuarvoInputValidImage;
    if (Text.isEmpty()) {
        ImageIndex = QuarvoInputInvalidImage;
        Message = GetResString(10382);
    }
}
