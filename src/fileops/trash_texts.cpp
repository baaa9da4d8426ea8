/*
 * Builds the texts the file commands show about the Trash: the questions asked before anything is
 * deleted for good, worded singular or plural from the counts, and the failure reasons. Both
 * reason functions treat NoUsableTrash on its own and pass every other outcome through withError.
 */
#include "fileops/trash_texts.h"

#include "platform/trash.h"

namespace fileops {

namespace {
// The system's words, when it gave any.
QString withError(const QString& text, const platform::TrashResult& result)
{
    // Only a Failed result that carries a message adds it, so error "E" turns "the Trash refused
    // it" into "the Trash refused it: E". Other outcomes, and empty messages, leave the text
    // unchanged.
    if (result.outcome != platform::TrashResult::Outcome::Failed || result.error.isEmpty())
        return text;
    return text + QStringLiteral(": ") + result.error;
}
} // namespace

QString deleteForGoodQuestion(int notTrashable, int selected)
{
    QString first;
    // Counts 3 and 3 give "The 3 selected files cannot be moved…", while 2 and 5 give "2 of the 5
    // selected files cannot be moved…".
    if (notTrashable == selected)
        first = selected == 1 ? QStringLiteral("The selected file cannot be moved to the Trash.")
                              : QStringLiteral("The %1 selected files cannot be moved to the Trash.").arg(selected);
    else
        first = QStringLiteral("%1 of the %2 selected files cannot be moved to the Trash.")
                    .arg(notTrashable)
                    .arg(selected);
    // The second sentence depends on notTrashable alone, so 1 of 3 asks "Delete it".
    return first
        + (notTrashable == 1 ? QStringLiteral("\nDelete it for good ? It cannot be brought back.")
                             : QStringLiteral("\nDelete them for good ? They cannot be brought back."));
}

QString deleteFolderForGoodQuestion()
{
    return QStringLiteral("This folder cannot be moved to the Trash.\n"
                          "Delete it and all its content for good ? It cannot be brought back.");
}

QString folderNotTrashedText(const QString& folder, const platform::TrashResult& result)
{
    return QStringLiteral("This folder could not be moved to the Trash :\n") + folder + QStringLiteral("\n(")
        + notTrashedReason(result) + u')';
}

QString notTrashedReason(const platform::TrashResult& result)
{
    if (result.outcome == platform::TrashResult::Outcome::NoUsableTrash)
        return QStringLiteral("no Trash can take it");
    return withError(QStringLiteral("the Trash refused it"), result);
}

QString notReplacedReason(const platform::TrashResult& result)
{
    if (result.outcome == platform::TrashResult::Outcome::NoUsableTrash)
        return QStringLiteral("no Trash can take the file it would replace");
    return withError(QStringLiteral("the file it would replace could not be moved to the Trash"), result);
}

} // namespace fileops
