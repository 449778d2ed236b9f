/*
 * The command line of the harness, with one subcommand that follows a script and one that lets the
 * AI fight a battle. The Declare functions tie options to objects that main owns, and parsing
 * fills these and then runs the chosen subcommand from its callback, so the whole run happens
 * inside the parse. Each run builds a session, starts the game and drives it frame by frame.
 * Failures travel up to main, which turns them into a message and an exit code.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "Engine/Core/Log.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/StartGame.h"
#include "Harness/Battle/BattleRun.h"
#include "Harness/Failure.h"
#include "Harness/Interpreter.h"
#include "Harness/Program/Session.h"
#include "Harness/SoundRecording.h"
#include "Harness/StateReport.h"

namespace Dunvark {
namespace {

// Tells a wrong command line apart from a run that failed, which exits with EXIT_FAILURE.
constexpr int BadUsage = 2;
constexpr std::string_view StandardInput = "-";

struct PlayOptions {
    SessionOptions session;
    SdkChannel channel = SdkChannel::None;
    std::string script;
    std::filesystem::path recordFile;
};

void FollowScript(const PlayOptions& options, Driver& driver) {
    Interpreter interpreter(driver, std::cout);
    // The name given here has no folder, so includes in a script from standard input are found
    // from the working directory.
    if (options.script == StandardInput) return interpreter.Run(std::cin, "standard input");
    interpreter.RunFile(options.script);
}

// Takes the options by value, as recording changes the sound output in them.
void Play(PlayOptions options) {
    const bool recording = !options.recordFile.empty();
    // Has to come before the session, which builds its engine from these options.
    if (recording) options.session.engine.sound = SoundOutput::Loopback;
    Session session(options.session);
    SoundRecording sound;
    if (recording) session.GetDriver().RecordSound(&sound);
    StartGame(options.channel);
    session.GetDriver().RunFrame();
    try {
        FollowScript(options, session.GetDriver());
    } catch (...) {
        // What was heard up to a failing line is what tells why it failed.
        if (recording) sound.Write(options.recordFile);
        // Passes the first failure on unchanged, so the run still counts as failed after the
        // recording is written.
        throw;
    }
    if (recording) sound.Write(options.recordFile);
}

void Battle(const SessionOptions& sessionOptions, const BattleOptions& options) {
    Session session(sessionOptions);
    StartGame(SdkChannel::None);
    // The battle is begun only once the launcher's scene is there; if it does not come in time,
    // the run fails.
    session.GetDriver().UntilScene(Const::Scenes::Launcher);
    std::cout << OneLine(BattleRun(session.GetDriver(), options).Run()) << std::endl;
}

// Both subcommands share these options, each with its own SessionOptions. The parser keeps
// references to them, so they must outlive the parse.
void DeclareSessionOptions(CLI::App& command, SessionOptions& options) {
    EngineOptions& engine = options.engine;
    const auto setSize = [&engine](const std::string& size) {
        if (!engine.display.ParseSize(size)) throw CLI::ValidationError("--size", "give a size such as 1280x720");
    };
    const auto render = [&engine] { engine.display.mode = DisplayMode::Offscreen; };
    command.add_option("--data-dir", engine.dataDir, "Folder for saves and logs (default: a temporary one)");
    command.add_option("--seed", engine.seed, "Of the game and the monkey")->capture_default_str();
    command.add_option("--fps", options.frameRate, "Frames a second")
        ->check(CLI::Range(10, 1000))
        ->capture_default_str();
    command.add_option_function<std::string>("--size", setSize, "Of the screen (default: 1280x720)")->type_name("WxH");
    command.add_flag_callback("--render", render, "Draw every frame, off screen");
    // Can be given several times, and the folders keep their order. Each takes one value:
    // otherwise, in "--assets mods run.txt", the script would be swallowed as a second folder.
    command.add_option("--assets", engine.assetRoots, "A folder searched before the game's")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false);
    command.add_flag("--editor", engine.editor, "Turn on the developers' test keys and shortcuts");
}

void DeclarePlay(CLI::App& app, PlayOptions& options) {
    CLI::App& command = *app.add_subcommand("play", "Start the game and follow a script");
    DeclareSessionOptions(command, options.session);
    const auto setChannel = [&options](const std::string& name) {
        const std::optional<SdkChannel> channel = ParseChannel(name);
        if (!channel) throw CLI::ValidationError("--channel", "give none, main or second");
        options.channel = *channel;
    };
    command.add_option_function<std::string>("--channel", setChannel, "none, main or second (default: none)");
    command.add_option("--record", options.recordFile, "Write what the game plays to a WAV file")
        ->type_name("FILE.wav");
    // Either an existing file or the lone dash passes, so a mistyped path is bad usage, found
    // before the engine starts.
    command.add_option("script", options.script, "A file, or - for standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({std::string(StandardInput)}));
    // Runs within app.parse, after the options of the subcommand have been filled in.
    command.callback([&options] { Play(options); });
}

void DeclareBattle(CLI::App& app, SessionOptions& session, BattleOptions& options) {
    CLI::App& command = *app.add_subcommand("battle", "Let the AI fight a battle, and print its figures");
    DeclareSessionOptions(command, session);
    // Flags are made from the setup's own list, so an option added there appears here without
    // further work.
    for (const BattleSetup::Option& option : BattleSetup::Options()) {
        const std::string flag = fmt::format("--{}", option.name);
        // The flag's text is captured by value because it ends with this turn of the loop. The
        // option is captured by reference, so the list it comes from must last until the parse.
        const auto set = [&options, &option, flag](const std::string& value) {
            // A value that the setup rejects is turned into a parse error, so it exits as bad
            // usage and not as a failed run.
            try {
                options.setup.Set(option.name, value);
            } catch (const Failure& failure) {
                throw CLI::ValidationError(flag, failure.what());
            }
        };
        command.add_option_function<std::string>(flag, set, std::string(option.help));
    }
    command.add_option("--seconds", options.seconds, "Stop after so much simulated time (default: at the match's end)")
        ->check(CLI::PositiveNumber);
    command.add_option("--quality", options.quality, "Of the picture")->check(CLI::Range(1, 3))->capture_default_str();
    command.add_option("--shots", options.shotsDir, "A folder for a picture of the fighting every 30 s");
    // The exclamation mark makes this a negative flag: giving it sets standIn to false.
    command.add_flag("!--no-stand-in", options.standIn, "Leave the player's places in his team empty");
    // Captures references to main's objects, which are still there when the parse calls this,
    // after the present function has returned.
    command.callback([&] { Battle(session, options); });
}

}  // namespace
}  // namespace Dunvark

// The try covers the whole body, so a failure in either subcommand ends in the handler at the
// bottom.
int main(int argc, char** argv) try {
    CLI::App app("Runs Dunvark on a fixed frame step, with no window.", "dunvark-harness");
    app.require_subcommand(1);
    Dunvark::PlayOptions play;
    Dunvark::DeclarePlay(app, play);
    Dunvark::SessionOptions battleSession;
    Dunvark::BattleOptions battle;
    Dunvark::DeclareBattle(app, battleSession, battle);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here as a parse error, but with code 0, and counts as
        // success. Other codes become BadUsage.
        return app.exit(error) == 0 ? EXIT_SUCCESS : Dunvark::BadUsage;
    }
    // A script may pass while the game logs errors; that still makes the run fail.
    const size_t errors = Dunvark::Log::ErrorCount();
    if (errors > 0) fmt::print(stderr, "dunvark-harness: errors in the game's log: {}\n", errors);
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "dunvark-harness: {}\n", failure.what());
    return EXIT_FAILURE;
}
