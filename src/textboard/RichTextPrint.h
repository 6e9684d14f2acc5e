#pragma once

class QPrinter;
class RichTextBox;

// Prints the twin's selection with its format, or everything when nothing is selected, laid
// out for the printer's page; false when the printer reported an error.
bool SelPrint(const RichTextBox &box, QPrinter &printer);
