#include "textboard/RichTextPrint.h"

#include "textboard/RichTextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

bool SelPrint(const RichTextBox &box, QPrinter &printer)
{
    QTextCursor cursor = box.formattedSelection();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::Document);
    QTextDocument page;
    page.setUndoRedoEnabled(false);
    // Laid out for the printer's own page: a document without a page size would be
    // printed with page numbers added.
    page.documentLayout()->setPaintDevice(&printer);
    page.setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    QTextCursor(&page).insertFragment(QTextDocumentFragment(cursor));
    // A selection that starts inside a line does not bring that line's alignment along.
    QTextBlock source = cursor.document()->findBlock(cursor.selectionStart());
    for (QTextBlock b = page.begin(); b.isValid() && source.isValid(); b = b.next(), source = source.next())
        QTextCursor(b).setBlockFormat(source.blockFormat());
    page.print(&printer);
    return printer.printerState() != QPrinter::Error;
}
