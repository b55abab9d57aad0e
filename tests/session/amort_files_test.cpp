// The loan screen's files through the whole program: F10 writes the loan
// data, F9 reads it, alt-F10 writes the amortization table.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <ostream>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "session.h"

namespace {

namespace fs = std::filesystem;

// Pads the label to 25 characters so that the value starts in column 26, as on the loan screen.
// The text must be at most 25 characters long; "Term " (5 characters) gets 20 spaces.
std::string label(const std::string& text) { return text + std::string(25 - text.size(), ' '); }

// The exact bytes F10 writes for the loan the screen opens with: eight lines in a fixed key order,
// each value right-aligned to the same column, the rate kept to six significant digits. Tests
// compare whole files with it, so any change of spacing, order or digits fails them.
const char kDefaultDataFile[] =
    "Nyears                           30\n"
    "PeriodsPerYear                   12\n"
    "YearlyRate                 0.116271\n"
    "YearlyRateAPR              0.118933\n"
    "InitialPrincipal             100000\n"
    "Payment                        1000\n"
    "PrepaidClosingCosts            1000\n"
    "ClosingCostsPoints             0.01\n";

// A fresh folder with a short name, so that file names stay within 49 characters.
class AmortFiles : public ::testing::Test {
 protected:
  // Each test gets its own folder, so files from one test never meet another's, and the overwrite
  // tests start with no leftovers.
  void SetUp() override {
    // mkdtemp rewrites the six X in place, so the pattern must be a writable array. The folder
    // name has 15 characters, which leaves 34 for "/" and the file name under the 49-character
    // limit.
    char pattern[] = "/tmp/pam-XXXXXX";
    // ASSERT stops SetUp when no folder could be made, so the test body does not run with an empty
    // dir_.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // The error_code overload reports a failure there instead of throwing, so teardown never
    // raises out of a test. The FIFOs and written tables go with the folder.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }

  void put_file(const std::string& name, const std::string& text) const {
    // Binary mode writes the text byte for byte. The temporary stream is closed at the end of the
    // statement, so the file is complete before a session reads it.
    std::ofstream(path(name), std::ios::binary) << text;
  }

  std::string file_text(const std::string& name) const {
    // An absent file gives an empty string, which differs from any expected contents rather than
    // throwing.
    std::ifstream in(path(name), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  std::vector<std::string> file_lines(const std::string& name) const {
    std::vector<std::string> lines;
    std::istringstream in(file_text(name));
    // getline drops each '\n', and a final newline gives no empty last element, so a 360-payment
    // table yields 360 entries.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Starts amort and types the keys; "%D" in them stands for the folder.
  void run_amort(Session& s, std::string keys) const {
    // Every "%D" is replaced, and the search starts again from the front each time.
    // "<f10>%D/loan.dat<enter>" becomes "<f10>/tmp/pam-", six characters, then "/loan.dat<enter>".
    for (std::size_t at; (at = keys.find("%D")) != std::string::npos;) keys.replace(at, 2, dir_);
    // "amort<enter>" is typed at the calculator first, so every key of the test reaches the loan
    // screen.
    s.type("amort<enter>" + keys);
    // EXPECT rather than ASSERT, so the test's screen and file checks still run after an
    // unexpected result.
    EXPECT_FALSE(s.run());
  }

  // SetUp sets it to the fresh folder's path, and TearDown removes that folder with everything in
  // it.
  std::string dir_;
};

TEST_F(AmortFiles, F10WritesTheEightFiguresOfTheLoan) {
  Session s;
  // No figure is typed, so the file must hold exactly the opening loan.
  run_amort(s, "<f10>%D/loan.dat<enter>");
  EXPECT_EQ(file_text("loan.dat"), kDefaultDataFile);
  // Row 1 after the prompt shows that the screen was drawn again with the loan it had.
  EXPECT_EQ(s.line(1), label("Loan amount ") + "  100,000.00");  // redrawn
}

TEST_F(AmortFiles, TheDataFilePromptTakesTheFirstWordOfTheLine) {
  Session s;
  // The blank line after F10 does not end the prompt, the leading spaces are skipped and the
  // second word is dropped, so only a.dat is written.
  run_amort(s, "<f10><enter>   %D/a.dat  ignored<enter>");
  EXPECT_EQ(file_text("a.dat"), kDefaultDataFile);
  EXPECT_FALSE(fs::exists(path("ignored")));
}

TEST_F(AmortFiles, F9ReadsTheFiguresBackAndKeepsTheMark) {
  Session s;
  // The figures are saved, then I10 and L5 change two of them and mark the figures inconsistent,
  // then F9 reads the saved ones back.
  run_amort(s, "<f10>%D/loan.dat<enter>I10<enter>L5<enter><f9>%D/loan.dat<enter>");
  EXPECT_EQ(s.line(1), label("Loan amount ") + "  100,000.00");
  EXPECT_EQ(s.line(2), label("Interest ") + "      11.627%");
  // The read restores the figures but not the mark that I10 set.
  EXPECT_EQ(s.line(3), label("Term ") + "          30    figures are inconsistant");
  // The payment comes back to six digits: 1000, not the solver's 1000.00038.
  EXPECT_EQ(s.line(9),
            label("loan - closing costs ") + "   98,000.00   net interest (loan life)   260,000.00");
}

TEST_F(AmortFiles, AConsistentLoanStaysConsistentAfterReading) {
  put_file("other.dat",
           "Nyears 15\nPeriodsPerYear 12\nYearlyRate 0.1\nYearlyRateAPR 0\n"
           "InitialPrincipal 50000\nPayment 700\nPrepaidClosingCosts 0\nClosingCostsPoints 0\n");
  Session s;
  // Nothing is typed before F9, so the mark stays consistent. Compare the kept mark in the test
  // above.
  run_amort(s, "<f9>%D/other.dat<enter>");
  EXPECT_EQ(s.line(1), label("Loan amount ") + "   50,000.00");
  EXPECT_EQ(s.line(3), label("Term ") + "          15    figures are consistant");
  EXPECT_EQ(s.line(4), label("Payment(monthly) ") + "      700.00");
  // Both closing-cost figures are 0, so the net closing costs show 0.00.
  EXPECT_EQ(s.line(8), label("net closing costs ") + "        0.00");
}

TEST_F(AmortFiles, ReorderedLinesAreReadByPosition) {
  // The keys are not used: the fifth value, 90000, becomes the loan and the first, 20, the term,
  // although their lines name other figures.
  put_file("moved.dat",
           "InitialPrincipal 20\nNyears 12\nYearlyRate 0.05\nYearlyRateAPR 0\n"
           "Payment 90000\nPeriodsPerYear 800\nPrepaidClosingCosts 0\nClosingCostsPoints 0\n");
  Session s;
  run_amort(s, "<f9>%D/moved.dat<enter>");
  EXPECT_EQ(s.line(3), label("Term ") + "          20    figures are consistant");
  EXPECT_EQ(s.line(5), label("periods per Year ") + "          12");
  EXPECT_EQ(s.line(1), label("Loan amount ") + "   90,000.00");
}

TEST_F(AmortFiles, AMissingDataFileIsReportedAndChangesNothing) {
  Session s;
  run_amort(s, "I10<enter><f9>%D/none.dat<enter>");
  // Row 24 names the full path, with %D already replaced.
  EXPECT_EQ(s.line(24), path("none.dat") + " does not exist");
  EXPECT_EQ(s.line(25), "   Hit any key to continue..");
  // The x answers the message, and the session goes on inside the loan screen.
  s.type("x");
  EXPECT_FALSE(s.run_loop());
}

TEST_F(AmortFiles, AfterTheMissingFileMessageTheLoanIsUnchanged) {
  Session s;
  // The trailing x answers the message, so that the redrawn figures can be checked.
  run_amort(s, "I10<enter><f9>%D/none.dat<enter>x");
  EXPECT_EQ(s.line(2), label("Interest ") + "      10.000%");
  EXPECT_EQ(s.line(1), label("Loan amount ") + "  100,000.00");
}

TEST_F(AmortFiles, AShortDataFileSetsOnlyTheFiguresItHolds) {
  // The file has four lines only, and the third holds no number. The term and periods are set, and
  // the rate keeps its opening value.
  put_file("short.dat", "Nyears 20\nPeriodsPerYear 4\nYearlyRate oops\nYearlyRateAPR 0\n");
  Session s;
  run_amort(s, "<f9>%D/short.dat<enter>");
  EXPECT_EQ(s.line(3), label("Term ") + "          20    figures are consistant");
  EXPECT_EQ(s.line(5), label("periods per Year ") + "           4");
  // 38 characters are the 25 of the label and the 13 of the rate field, so any text after the rate
  // is not compared.
  EXPECT_EQ(s.line(2).substr(0, 38), label("Interest ") + "      11.627%");
}

// Only a regular file is read: a folder, a device or a FIFO is refused with a
// message and the figures stay as they were. A FIFO would block the open.
TEST_F(AmortFiles, ANameThatIsNoRegularFileIsRefused) {
  // Made with mode 0600 inside the test folder, so TearDown removes it.
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  struct Case {
    std::string name;
    std::string message;
  };
  // The folder itself, the null device and the FIFO stand for the three kinds of name that are no
  // regular file.
  const Case cases[] = {{dir_, dir_ + " is a folder"},
                        {"/dev/null", "/dev/null could not be read"},
                        {path("fifo"), path("fifo") + " could not be read"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    // L5 first, so that a read can be told from no read: the loan shows 5.00 only if nothing was
    // read.
    run_amort(s, "L5<enter><f9>" + c.name + "<enter>");
    EXPECT_EQ(s.line(24), c.message);
    EXPECT_EQ(s.line(25), "   Hit any key to continue..");
    // A second session adds a space to answer the message and draws the figures again.
    Session after;
    run_amort(after, "L5<enter><f9>" + c.name + "<enter> ");
    EXPECT_EQ(after.line(1), label("Loan amount ") + "        5.00");
  }
}

TEST_F(AmortFiles, OnlyTheStartOfAHugeDataFileIsRead) {
  // A key that runs past the part that is read: as if the file ended there.
  put_file("huge.dat", "Nyears 20\n" + std::string(70000, 'K') + " 4\n");
  Session s;
  run_amort(s, "<f9>%D/huge.dat<enter>");
  // The term shows that the first line was used. The opening 12 periods show that the second line
  // counted as absent.
  EXPECT_EQ(s.line(3), label("Term ") + "          20    figures are consistant");
  EXPECT_EQ(s.line(5), label("periods per Year ") + "          12");
}

// One answer typed at the overwrite question, and whether the file must then hold the new loan
// data.
struct Overwrite {
  const char* answer;
  bool replaced;
};

// Names each case by its answer in gtest's output instead of by its bytes.
void PrintTo(const Overwrite& c, std::ostream* os) { *os << c.answer; }

class OverwriteAnswers : public AmortFiles, public ::testing::WithParamInterface<Overwrite> {};

TEST_P(OverwriteAnswers, OnlyYesReplacesAnExistingFile) {
  put_file("keep.dat", "precious\n");
  Session s;
  // The answer follows the file name straight away, since the question comes up only because
  // keep.dat exists.
  run_amort(s, std::string("<f10>%D/keep.dat<enter>") + GetParam().answer);
  EXPECT_EQ(file_text("keep.dat"), GetParam().replaced ? kDefaultDataFile : "precious\n")
      << GetParam().answer;
  std::vector<std::string> leftovers;
  for (const auto& entry : fs::directory_iterator(dir_)) leftovers.push_back(entry.path().filename());
  // Whatever the answer, the folder must hold keep.dat alone, with no second or temporary file
  // left.
  EXPECT_EQ(leftovers, std::vector<std::string>{"keep.dat"});
}

// Only y, in either case, replaces the file. n, Enter and the two function keys each keep the old
// file.
INSTANTIATE_TEST_SUITE_P(Answers, OverwriteAnswers,
                         ::testing::Values(Overwrite{"y", true}, Overwrite{"Y", true}, Overwrite{"n", false},
                                           Overwrite{"<enter>", false}, Overwrite{"<f9>", false},
                                           Overwrite{"<@f10>", false}));

TEST_F(AmortFiles, TheOverwriteQuestionNamesTheFile) {
  put_file("keep.dat", "precious\n");
  Session s;
  run_amort(s, "<f10>%D/keep.dat<enter>");
  // Row 24 keeps the prompt with the typed name, and row 25 asks the question below it.
  EXPECT_EQ(s.line(24), "Enter the file in which to save the amortization data: " + path("keep.dat"));
  EXPECT_EQ(s.line(25), path("keep.dat") + " exists.  Overwrite it? (y,N)");
}

TEST_F(AmortFiles, AFileThatCannotBeWrittenIsReported) {
  Session s;
  // The folder "no" does not exist, so the file cannot be opened for writing.
  run_amort(s, "<f10>%D/no/such/dir.dat<enter>");
  EXPECT_EQ(s.line(24), path("no/such/dir.dat") + " could not be written");
  EXPECT_EQ(s.line(25), "   Hit any key to continue..");
}

// F10 and alt-F10 onto a FIFO: no overwrite question, since there is no file
// to replace, and the FIFO is left as it was.
TEST_F(AmortFiles, AFifoIsNeverReplaced) {
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  // Both the loan data and the table are tried on the same FIFO. Each session starts afresh, but
  // the FIFO stays.
  for (const std::string key : {"<f10>", "<@f10>"}) {
    SCOPED_TRACE(key);
    Session s;
    run_amort(s, key + "%D/fifo<enter>");
    EXPECT_EQ(s.line(24), path("fifo") + " could not be written");
    EXPECT_EQ(s.line(25), "   Hit any key to continue..");
    EXPECT_TRUE(fs::is_fifo(path("fifo")));
  }
}

TEST_F(AmortFiles, ATooLongFileNameIsRefused) {
  // With the 15-character folder, "/" and 34 n, the name has 50 characters, one past the limit.
  // The second name, 33 n, makes exactly 49 and is written.
  std::string name(50 - dir_.size() - 1, 'n');
  Session s;
  run_amort(s, "<f10>%D/" + name + "<enter>");
  EXPECT_EQ(s.line(24), "File name too long (at most 49 characters)");
  EXPECT_FALSE(fs::exists(path(name)));
  std::string fits(49 - dir_.size() - 1, 'n');
  Session t;
  run_amort(t, "<f10>%D/" + fits + "<enter>");
  EXPECT_TRUE(fs::exists(path(fits)));
}

TEST_F(AmortFiles, AltF10WritesOneLinePerPaymentAndTheScreenStays) {
  Session s;
  // The I10 after the table shows that the screen still takes keys.
  run_amort(s, "<@f10>%D/table.txt<enter>I10<enter>");
  std::vector<std::string> lines = file_lines("table.txt");
  // 30 years of 12 payments.
  ASSERT_EQ(lines.size(), 360u);
  // Worked out apart from this program (mpmath schedule printed with "%g").
  EXPECT_EQ(lines[0], "1\t0.0833333\t31.0754\t968.925\t100000\t0");
  // The second column is the payment number over 12: 13/12 = 1.08333. In the first row, 31.0754 +
  // 968.925 = 1,000, the payment, and 968.925 = 100,000 × 0.116271 / 12.
  EXPECT_EQ(lines[12], "13\t1.08333\t34.8875\t965.113\t99606.6\t11606.6");
  // No APR follows the 10 %, as after any typed change.
  EXPECT_EQ(s.line(2), label("Interest ") + "      10.000%");
}

TEST_F(AmortFiles, TheTableAnnouncesItsWritingAndReportsAFailure) {
  Session s;
  run_amort(s, "<@f10>%D/no/t.txt<enter>");
  // The announcement on row 23 stays above the failure on row 24.
  EXPECT_EQ(s.line(23), "Writing amortization table, please wait..");
  EXPECT_EQ(s.line(24), path("no/t.txt") + " could not be written");
  EXPECT_EQ(s.line(25), "   Hit any key to continue..");
}

TEST_F(AmortFiles, ATableOfOverAMillionLinesIsRefused) {
  Session s;
  // A term of 1e6 years at 1.00001 periods a year makes 1,000,010 payments, just over the limit,
  // and no file is created.
  run_amort(s, "T1e6<enter>Y1.00001<enter><@f10>%D/t.txt<enter>");
  EXPECT_EQ(s.line(24), path("t.txt") + " not written: over a million lines");
  EXPECT_FALSE(fs::exists(path("t.txt")));
}

struct TableSize {
  const char* keys;
  std::size_t lines;
};

void PrintTo(const TableSize& c, std::ostream* os) { *os << c.keys; }

class TableSizes : public AmortFiles, public ::testing::WithParamInterface<TableSize> {};

TEST_P(TableSizes, LeaveOutTheFractionOfTheTerm) {
  Session s;
  run_amort(s, std::string(GetParam().keys) + "<@f10>%D/t.txt<enter>");
  // ASSERT, because even an empty table is written to a file.
  ASSERT_TRUE(fs::exists(path("t.txt"))) << GetParam().keys;
  EXPECT_EQ(file_lines("t.txt").size(), GetParam().lines) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(Terms, TableSizes,
                         ::testing::Values(TableSize{"", 360}, TableSize{"T30.5<enter>", 360},
                                           TableSize{"T0.5<enter>", 0}, TableSize{"Y0<enter>", 0},
                                           TableSize{"T2<enter>Y52<enter>", 104}));

TEST_F(AmortFiles, ALoadedLoanCanRunTheRateIterationToItsLimit) {
  // -1 payments a year for 0.998 years: the annuity factor is nearly flat,
  // and the estimates, near 2.9e62 a period, circle in their last digits;
  // the loan less closing costs, 700, circles as well. The iteration
  // cautions and keeps its last estimate.
  put_file("flat.dat",
           "Nyears 0.998\nPeriodsPerYear -1\nYearlyRate 0.5\nYearlyRateAPR 0\n"
           "InitialPrincipal 750\nPayment -1000\nPrepaidClosingCosts 50\nClosingCostsPoints 0\n");
  // Figures marked inconsistent first, so that no APR is worked out on reading.
  Session s;
  // The i solves the rate from the loaded figures, and the caution then waits for a key.
  run_amort(s, "I10<enter><f9>%D/flat.dat<enter>i");
  EXPECT_NE(s.text().find("CAUTION, this might be a bad result for interest.. hit any key to continue"),
            std::string::npos);
  Session t;
  run_amort(t, "I10<enter><f9>%D/flat.dat<enter>ik");  // cautions in normal, then in APR mode
  EXPECT_NE(t.text().find("CAUTION, this might be a bad result for interest.. hit any key to continue"),
            std::string::npos);
  Session u;
  // The second k answers the caution in APR mode, so no caution is left and the interest row shows
  // an APR beginning with -2.
  run_amort(u, "I10<enter><f9>%D/flat.dat<enter>ikk");
  EXPECT_EQ(u.text().find("CAUTION"), std::string::npos);
  EXPECT_NE(u.text().find("figures are consistant"), std::string::npos);
  EXPECT_NE(u.text().find("(APR = -2"), std::string::npos);
}

}  // namespace
