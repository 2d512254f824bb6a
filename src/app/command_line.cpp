/** @file command_line.cpp Option parsing. */
#include "app/command_line.h"

#include <charconv>
#include <cmath>

#include "server/server_address.h"

// Turns the program's arguments into a CommandLine in two stages. Parse first walks the arguments
// once, checking each value as it is read, then tests which options may stand together. It stops
// at the first problem and returns the options gathered so far, so a caller must look at the error
// text before using the result. When an option is repeated, the later value replaces the earlier
// one. CheckAccountId holds the rules for account ids that Parse applies to --sign-in, and Usage
// supplies the help text.
CommandLine CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine line;
    // An empty error is the only sign of success, so text left from an earlier call must go.
    error.clear();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        std::string name = arg;
        std::optional<std::string> value;
        // Only arguments that start with two dashes are split, and only at the first equals sign:
        // "--data=/a=b" gives the name "--data" and the value "/a=b". "--data=" gives an empty
        // value, which is not the same as a missing one.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        // An attached value wins; otherwise the next argument is consumed by moving the loop's own
        // index, so the loop does not read it again as an option. That argument is taken whatever
        // it looks like: "--log --seed" logs to a file named "--seed". Call this at most once per
        // option.
        auto take = [&]() -> std::optional<std::string> {
            if (value) return value;
            if (i + 1 < arguments.size()) return arguments[++i];
            error = "option " + name + " needs a value";
            return std::nullopt;
        };
        if (name == "-h" || name == "--help") {
            line.help = true;
        } else if (name == "--version") {
            line.version = true;
        } else if (name == "--frames") {
            auto text = take();
            if (!text) return line;
            long frames = 0;
            auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), frames);
            // The whole text must be used up, so "12x" fails although 12 was read from it; an
            // empty or overflowing text fails through ec. Zero is refused because in this field it
            // means running until the player quits.
            if (ec != std::errc() || end != text->data() + text->size() || frames <= 0) {
                error = "--frames needs a positive whole number, not '" + *text + "'";
                return line;
            }
            line.frames = frames;
        } else if (name == "--sound-log") {
            line.soundLog = true;
        } else if (name == "--debug-menu") {
            line.debugMenu = true;
        } else if (name == "--seed") {
            auto text = take();
            if (!text) return line;
            std::uint64_t seed = 0;
            auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), seed);
            // Parsing into an unsigned type refuses "-1" instead of wrapping it, and
            // 18446744073709551616, one above the limit, fails as out of range. Zero is a valid
            // seed, distinct from no seed at all.
            if (ec != std::errc() || end != text->data() + text->size() || text->empty()) {
                error = "--seed needs a whole number from 0 to 18446744073709551615, not '" + *text + "'";
                return line;
            }
            line.seed = seed;
        } else if (name == "--data") {
            auto text = take();
            if (!text) return line;
            line.dataFolder = *text;
        } else if (name == "--assets") {
            auto text = take();
            if (!text) return line;
            line.assetsFolder = *text;
        } else if (name == "--server") {
            auto text = take();
            if (!text) return line;
            std::string why;
            // The address is handed over during the parse itself, so this call has already been
            // made if a later argument turns out to be bad.
            if (!ServerAddress::SetCommandLineValue(*text, why)) {
                error = "--server: " + why;
                return line;
            }
            line.server = *text;
        } else if (name == "--sign-in") {
            auto text = take();
            if (!text) return line;
            if (auto why = CheckAccountId(*text); !why.empty()) {
                error = "--sign-in: " + why;
                return line;
            }
            line.signIn = *text;
        } else if (name == "--store") {
            auto text = take();
            if (!text) return line;
            // The comparison is exact and case-sensitive: "Purchased" is refused.
            if (*text != "purchased" && *text != "cancelled" && *text != "failed" && *text != "unavailable") {
                error = "--store: \"" + *text + "\" is none of purchased, cancelled, failed, unavailable";
                return line;
            }
            line.store = *text;
        } else if (name == "--log") {
            auto text = take();
            if (!text) return line;
            if (text->empty()) {
                error = "--log needs a file, or - for standard error";
                return line;
            }
            line.log = *text;
        } else if (name == "--race") {
            auto text = take();
            if (!text) return line;
            line.race = *text;
        } else if (name == "--camera-trace") {
            auto text = take();
            if (!text) return line;
            line.cameraTrace = *text;
        } else if (name == "--timeout" || name == "--fps") {
            auto text = take();
            if (!text) return line;
            float value = 0;
            auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
            // from_chars also reads "inf" and "nan". The negated comparison catches NaN, for which
            // every ordering test is false, and isfinite catches infinity. "1e2" is accepted as
            // 100.
            if (ec != std::errc() || end != text->data() + text->size() || !(value > 0) || !std::isfinite(value)) {
                error = name + " needs a positive number, not '" + *text + "'";
                return line;
            }
            (name == "--timeout" ? line.timeout : line.fps) = value;
        } else if (name == "--generate-race" || name == "--complexity" || name == "--track" || name == "--car") {
            // These values are stored as written; an unknown kind, track or car is not noticed
            // here.
            auto text = take();
            if (!text) return line;
            if (name == "--generate-race") line.generateRace = *text;
            else if (name == "--complexity") line.complexity = *text;
            else if (name == "--track") line.track = *text;
            else line.car = *text;
        } else if (name == "--row" || name == "--generate-rewards" || name == "--result") {
            auto text = take();
            if (!text) return line;
            if (name == "--row") line.row = *text;
            else if (name == "--generate-rewards") line.generateRewards = *text;
            else line.result = *text;
        } else if (name == "--progress" || name == "--place" || name == "--cars") {
            auto text = take();
            if (!text) return line;
            int number = 0;
            auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), number);
            // Zero passes, unlike for --frames, and 2147483648 fails because it does not fit a
            // 32-bit int.
            if (ec != std::errc() || end != text->data() + text->size() || text->empty() || number < 0) {
                error = name + " needs a whole number of 0 or more, not '" + *text + "'";
                return line;
            }
            if (name == "--progress") line.progress = number;
            else if (name == "--place") line.place = number;
            else line.cars = number;
        } else {
            // Plain words without dashes end up here too. The message quotes the whole argument,
            // including any attached value.
            error = "unknown option '" + arg + "'";
            return line;
        }
    }
    // Without --race the camera trace follows the menu cameras of a played session.
    if (!line.race && (line.timeout || line.fps)) {
        // When both options are given, only --timeout is named.
        error = std::string(line.timeout ? "--timeout" : "--fps") + " goes with --race";
        return line;
    }
    if (line.signIn && (line.race || line.generateRace || line.generateRewards)) {
        error = std::string("--sign-in goes with playing the game, not with ") +
                (line.race ? "--race" : line.generateRace ? "--generate-race" : "--generate-rewards");
        return line;
    }
    if (line.race && line.generateRace) {
        error = "--race and --generate-race cannot be used together";
        return line;
    }
    // The seed also seeds a whole session, so it alone needs no race to generate.
    if (line.generateRace && line.generateRewards) {
        error = "--generate-race and --generate-rewards cannot be used together";
        return line;
    }
    // This branch returns in every case, so the checks below concern runs without
    // --generate-rewards. --complexity and --row serve both generating commands and are therefore
    // not refused here. Only the presence of --result is tested, not its value.
    if (line.generateRewards) {
        if (!line.result) error = "--generate-rewards needs --result win or --result loss";
        else if (line.track || line.car || line.progress)
            error = std::string(line.track ? "--track" : line.car ? "--car" : "--progress") + " goes with --generate-race";
        return line;
    }
    // The tests ask whether an option was given, not what it holds, so "--progress 0" alone is
    // refused as well. The message names the first one found in the order of the condition: "--row
    // 5 --car x" reports --car.
    if (!line.generateRace && (line.complexity || line.track || line.car || line.row || line.progress)) {
        error = std::string(line.complexity ? "--complexity" : line.track ? "--track" : line.car ? "--car"
                            : line.row ? "--row" : "--progress") +
                " goes with --generate-race";
        return line;
    }
    // Reached with or without --generate-race, so "--generate-race Tour --place 2" is refused too.
    if (line.result || line.place || line.cars) {
        error = std::string(line.result ? "--result" : line.place ? "--place" : "--cars") + " goes with --generate-rewards";
        return line;
    }
    return line;
}

std::string CommandLine::CheckAccountId(const std::string& accountId) {
    if (accountId.empty()) return "the account id is empty";
    // The limit is inclusive and counts bytes: 64 pass, 65 do not.
    if (accountId.size() > kMaxAccountIdLength)
        return "the account id has " + std::to_string(accountId.size()) + " characters, more than " +
               std::to_string(kMaxAccountIdLength);
    for (std::size_t i = 0; i < accountId.size(); ++i) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and
        // index outside the digits below.
        const auto c = static_cast<unsigned char>(accountId[i]);
        // The space (0x20) and the tilde (0x7e) are the first and last bytes allowed.
        if (c < 0x20 || c > 0x7e) {
            static const char* digits = "0123456789abcdef";
            // The high and low four bits each pick one hex digit: 0xc3 gives 12 and 3, so "c3".
            // Positions count from 1, so "José" in UTF-8 is refused for byte 0xc3 at position 4.
            return std::string("the account id holds byte 0x") + digits[c >> 4] + digits[c & 15] +
                   " at position " + std::to_string(i + 1) + "; only printable ASCII characters are allowed";
        }
    }
    return {};
}

// The result is a string literal, so it lives as long as the program and must not be freed. Limits
// and option names are written out by hand here: a change to Parse or kMaxAccountIdLength does not
// reach this text.
const char* CommandLine::Usage() {
    return "Usage: nightlane [OPTION]...\n"
           "Starts the game with its terminal front end.\n"
           "\n"
           "  --frames N     run N frames as fast as possible, then quit (for scripted runs)\n"
           "  --sound-log    print what would be heard (the clips are silent) on standard error\n"
           "  --log FILE     write the log to FILE (- for standard error); by default it goes to\n"
           "                 standard error, or, when that is the terminal the game draws on, to\n"
           "                 nightlane.log in the data folder (the run before kept as\n"
           "                 nightlane.previous.log)\n"
           "  --data DIR     keep the player's data in DIR (default: $NIGHTLANE_DATA,\n"
           "                 else $XDG_DATA_HOME/nightlane, else ~/.local/share/nightlane)\n"
           "  --server URL   play online against the game server at URL (ws://HOST:PORT/ or wss://...;\n"
           "                 default: $NIGHTLANE_SERVER, else the ServerUrl setting; none: offline)\n"
           "  --sign-in ACCOUNT  be signed in to the platform's social service as ACCOUNT (1 to 64\n"
           "                 printable ASCII characters), so the leader boards, the championship and the\n"
           "                 season boards open against the game server; without it nobody is signed in\n"
           "  --store ANSWER how the store stand-in answers a purchase: purchased, cancelled, failed or\n"
           "                 unavailable (default: unavailable, as a device without a store)\n"
           "  --debug-menu   offer the testers' debug panel in the profile dialog (its actions ask for\n"
           "                 the build's debug password)\n"
           "  --seed N       seed the game's random source with N, so a session replays (default:\n"
           "                 a seed from the device; either way the log names it)\n"
           "  --assets DIR   read the built-in resources from DIR (default: $NIGHTLANE_ASSETS,\n"
           "                 else the build's assets folder)\n"
           "  --generate-race KIND  print the race record a quick race of KIND would have, and quit;\n"
           "                 KIND is CrowdRaces, GhostRaces, TimeTrials, DragRacers, DragNRace,\n"
           "                 DriftTrains, or auto for the race button's choice (which it counts)\n"
           "    --complexity C  VERY_EASY, NORMAL (the default) or HARD\n"
           "    --track ID      the track (default: the next of the kind's rotation)\n"
           "    --car MODEL     the player's car (default: the active car, else the first car)\n"
           "                 or one of the other origins: Tour, Career, Tutorial, MonoSeries,\n"
           "                 Championship, TestDrive, Brake, Debug, Duel, PVP, Tournament\n"
           "    --row ID        the configuration row (default: the first): Tour CHAPTER-NUMBER (1-3),\n"
           "                    Career/MonoSeries/Championship/Tournament id, TestDrive nWin,\n"
           "                    PVP slot 1-3 (the profile's rival, else a new one), Debug bot ids a,b\n"
           "    --progress P    Tournament only: the step reached (default: the profile's)\n"
           "    --seed N        (above) a run prints the same race again\n"
           "  --generate-rewards ORIGIN  print the prizes a race of ORIGIN pays, and quit; ORIGIN is\n"
           "                 Tour, Tournament, PVP or League (nothing is credited or saved)\n"
           "    --result R      win or loss\n"
           "    --row ID --place P --cars N  Tour: the mission, the player's place, the cars raced\n"
           "    --complexity C  League: VERY_EASY, NORMAL (the default), HARD or AUTO\n"
           "  --race FILE    run the race of a race record (FILE, or - for standard input) with the\n"
           "                 automatic driver, print its result as JSON, and quit\n"
           "    --timeout S     give up after S simulated seconds (default 600; exit code 3)\n"
           "    --fps F         frames per simulated second (default 60)\n"
           "    --camera-trace OUT  write the race camera's pose, one JSON line per frame, to OUT\n"
           "                 (without --race: the menu cameras' poses in the session played)\n"
           "    --seed N        (above) the same record and seed run the same race\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n"
           "\n"
           "Commands are read line by line from standard input; 'quit' or the end of input quits.\n";
}
