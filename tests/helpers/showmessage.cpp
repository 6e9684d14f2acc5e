// Shows one of the program's message boxes, for screenshots:
//   showmessage [OK|YN] [box]
#include "core/GlobalDeclarations.h"
#include "platform/PlatformSetup.h"
#include "rules/fonts/FontMapColors.h"
#include "widgets/Message.h"
#include "widgets/MessageBoxService.h"

#include <QApplication>

int main(int argc, char **argv)
{
    preparePlatform();
    QApplication app(argc, argv);
    GlobalDeclarations program;
    const QStringList args = QApplication::arguments();
    // The buttons default to "YN", and box is true only when the second argument is exactly "box".
    const QString buttons = args.value(1, QStringLiteral("YN"));
    const bool box = args.value(2) == QLatin1String("box");
    globals().gColorScheme = false;
    const FontMapColors designed;
    MessageBoxService messages(designed);
    // Each \r in the text breaks the line; the answer of the message is not used, and the program
    // returns 0 whichever button closed it.
    QrvlMsg(QStringLiteral(
                "\r\rText on the TextBoard has been changed.\rYou will lose these changes by loading another file "
                "now.\r\rContinue Loading?\r• Press Yes to continue loading text.\r• Press No to cancel operation."),
            buttons, QStringLiteral("Quorvil TextBoard Save Warning"), box, 1, messages, nullptr);
    return 0;
}
