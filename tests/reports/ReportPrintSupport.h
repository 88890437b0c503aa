#pragma once

#include "platform/qt/Dialogs.h"
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// What the report window's print tests share: a print dialog that answers
// at once, and readers of the PDF file a print leaves.

// Prints through a fake dialog; without a default printer the window's own
// PDF output is kept, else the fake sends the sheets to a PDF file. A dialog
// that leaves copies or their order to choose is played by setting them.
struct PrintDialogFake {
    std::optional<PrintDialogChoice> answer;
    int copies = 1;
    bool collate = true;
    QPrinter::PageOrder order = QPrinter::FirstPageFirst;
    int calls = 0;
    int minPage = 0;
    int maxPage = 0;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins;
    QString outputFile;
    QString pdfFile;
    Hook<PrintDialog>::Function previous;

    explicit PrintDialogFake(QString pdf) : pdfFile(std::move(pdf))
    {
        previous = printDialog().replace([this](QPrinter& printer, int from, int to, QWidget*) {
            ++calls;
            minPage = from;
            maxPage = to;
            orientation = printer.pageLayout().orientation();
            margins = printer.pageLayout().margins(QPageLayout::Inch);
            outputFile = printer.outputFileName();
            if (printer.outputFormat() != QPrinter::PdfFormat) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdfFile);
            }
            printer.setCopyCount(copies);
            printer.setCollateCopies(collate);
            printer.setPageOrder(order);
            return answer;
        });
    }
    ~PrintDialogFake() { printDialog().replace(std::move(previous)); }
};

inline int pdfPages(const std::string& path)
{
    const QString content = QString::fromLatin1(QByteArray::fromStdString(readFile(path)));
    return static_cast<int>(content.count(QRegularExpression("/Type\\s*/Page\\b(?!s)")));
}

// The document title as Qt writes it: UTF-16 with a byte order mark.
inline bool pdfHasTitle(const std::string& path, const std::string& title)
{
    std::string utf16 = "/Title (\xfe\xff";
    for (const char c : title) {
        utf16 += '\0';
        utf16 += c;
    }
    return readFile(path).find(utf16 + ")") != std::string::npos;
}

// The drawing of each page of a PDF file Qt wrote, in page order: the page's
// content stream, inflated. Empty when the file is not laid out so.
inline std::vector<std::string> pdfPageContents(const std::string& path)
{
    const std::string pdf = readFile(path);
    std::vector<std::string> pages;
    for (size_t at = pdf.find("/Type /Page\n"); at != std::string::npos; at = pdf.find("/Type /Page\n", at + 1)) {
        const size_t contents = pdf.find("/Contents ", at);
        if (contents == std::string::npos)
            return {};
        const std::string object = "\n" + std::to_string(std::atoi(pdf.c_str() + contents + 10)) + " 0 obj";
        const size_t start = pdf.find("stream\n", pdf.find(object));
        const size_t end = pdf.find("\nendstream", start);
        if (pdf.find(object) == std::string::npos || start == std::string::npos || end == std::string::npos)
            return {};
        // qUncompress wants the inflated size first; a guess too small only makes it try again.
        QByteArray packed(4, '\0');
        packed[1] = '\x01';
        packed.append(pdf.data() + start + 7, static_cast<qsizetype>(end - start - 7));
        pages.push_back(qUncompress(packed).toStdString());
    }
    return pages;
}

// The text lines drawn on a page (each is one text object).
inline int pdfTextLines(const std::string& content)
{
    int lines = 0;
    for (size_t at = content.find("BT\n"); at != std::string::npos; at = content.find("BT\n", at + 1))
        ++lines;
    return lines;
}

// The changes of scale and origin a page's drawing makes after the page's
// own first one: the lines that end in " cm", each once.
inline std::vector<std::string> pdfTransforms(const std::string& content)
{
    std::vector<std::string> transforms;
    size_t start = 0;
    for (size_t end = content.find('\n'); end != std::string::npos; start = end + 1, end = content.find('\n', start)) {
        const std::string line = content.substr(start, end - start);
        if (line.size() > 3 && line.compare(line.size() - 3, 3, " cm") == 0 &&
            std::find(transforms.begin(), transforms.end(), line) == transforms.end())
            transforms.push_back(line);
    }
    if (!transforms.empty())
        transforms.erase(transforms.begin());
    return transforms;
}
