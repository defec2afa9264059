/*
 * Decodes one picture file and prints the barcode's text and format as one line of JSON. A wrong
 * word count, an unreadable picture and a picture without a barcode each write to the error stream
 * instead and return kExitBadInput.
 */
#include <nlohmann/json.hpp>

#include "app/commands.h"
#include "app/echo_word.h"
#include "platform/desktop/barcode_reader.h"

// barcode FILE: the barcode a picture holds, read the way the desktop camera reads it.
int runBarcodeCommand(CommandContext& ctx) {
    if (ctx.args.size() != 1) {
        ctx.err << "usage: barcode FILE\n";
        return kExitBadInput;
    }
    desktop::BarcodeReading reading = desktop::readBarcodeFile(ctx.args[0]);
    switch (reading.outcome) {
        case desktop::BarcodeReading::Outcome::BadPicture:
            ctx.err << "cannot read the picture " << EchoWord(ctx.args[0]) << ": "
                    << reading.problem << "\n";
            return kExitBadInput;
        case desktop::BarcodeReading::Outcome::NoBarcode:
            ctx.err << "no barcode found\n";
            return kExitBadInput;
        // The other two outcomes have returned, so the reading printed below is a successful one.
        case desktop::BarcodeReading::Outcome::Read:
            break;
    }
    ctx.out << nlohmann::ordered_json{{"text", reading.text}, {"format", reading.format}}.dump()
            << "\n";
    return kExitOk;
}
