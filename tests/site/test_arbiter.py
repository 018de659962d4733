"""unArbiter17, the unit that the installation offers to checkers, on what solutions really print."""

import pathlib
import shutil
import subprocess

import pytest

from harness import CHECKOUT

ACCEPTED, WRONG, BAD_FORMAT, BAD_INPUT = 0xAC, 0xAB, 0xAA, 0xA3


def build(source, folder):
    subprocess.run(["fpc", "-Sd", "-Sew", f"-Fu{CHECKOUT}/installation/utils", f"-FE{folder}", source], check=True)
    return folder / source.stem


@pytest.fixture(scope="module")
def checker(tmp_path_factory):
    return build(pathlib.Path(__file__).parent / "samples/reads_as_told.dpr", tmp_path_factory.mktemp("checker"))


@pytest.fixture
def check(checker, tmp_path):
    """Returns the exit code and the values that were read. The jury's files are missing."""

    def run(output, steps):
        (tmp_path / "output.txt").write_bytes(output.encode())
        done = subprocess.run([checker, *steps.split()], cwd=tmp_path, capture_output=True, text=True)
        return done.returncode, done.stdout

    return run


def test_reads_values_with_either_kind_of_line_end(check):
    for output, steps, values in [
        (" +7\t-0 \r\n\r\n-2147483648 \n\x1a", "int int row int row end", "[7][0][1][-2147483648][3]"),
        ("9223372036854775807 -9223372036854775808", "long long", "[9223372036854775807][-9223372036854775808]"),
        ("1.5 -2e3 .25 4", "real real real real", "[1.5][-2000][0.25][4]"),
        (" a b \r\n\nlast", "string row string string row string end", "[ a b ][1][][last][3][]"),
        ("1 2\r\n3  \nxy z", "int eoln line int eoln line char word", "[1][False][3][True][x][y]"),
        ("x" * 70000, "string", f"[{'x' * 70000}]"),
    ]:
        assert check(output, steps) == (ACCEPTED, values), steps


def test_refuses_what_is_not_the_value_asked_for(check):
    for steps, outputs in {
        "int": ["", " \r\n", "-", "2147483648", "1.0", "12x", "$1F", "0x1F", "5\0"],
        "long": ["9223372036854775808", "-9223372036854775809", "18446744073709551621"],
        "real": ["nan", "inf", ".", "-", "e5", "1e", "1e+", "1,5", "1.2.3", "1e400", "1e99999"],
        "word": [""],
        "int end": ["1 2"],
    }.items():
        for output in outputs:
            assert check(output, steps)[0] == BAD_FORMAT, (steps, output)


def test_blames_the_right_party_and_says_why(check, tmp_path):
    codes = [check("\n1 100%", steps)[0] for steps in ["input", "pattern", "int wrong", "int int"]]
    assert codes == [BAD_INPUT, BAD_INPUT, WRONG, BAD_FORMAT]
    assert (tmp_path / "report.txt").read_text().splitlines() == [
        "input.txt: integer expected, end of file found",
        "pattern.txt: integer expected, end of file found",
        "wrong at row 2",
        'output.txt: integer expected, "100%" found at row 2',
    ]


@pytest.mark.parametrize("name", ["plain", "sum", "integer", "string", "ported"])
def test_the_checkers_of_the_help_tell_right_from_wrong(name, tmp_path):
    source = tmp_path / "workarea/checker.dpr"
    source.parent.mkdir()
    shutil.copy(CHECKOUT / f"source/pages/community/help/samples/checker_{name}.dpr", source)
    shutil.copytree(CHECKOUT / "installation/utils", tmp_path / "utils")
    program = build(source, tmp_path)
    (tmp_path / "input.txt").write_bytes(b"2000000000\r\n2000000000\r\n")
    (tmp_path / "pattern.txt").write_bytes(b"4000000000\r\n")

    for output, code in [("4000000000\n", ACCEPTED), ("4000000001", WRONG), ("4000000000\n0", BAD_FORMAT)]:
        (tmp_path / "output.txt").write_text(output)
        assert subprocess.run([program], cwd=tmp_path).returncode == code, output
