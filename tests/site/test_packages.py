"""Problems leave and enter the site as zip archives."""

import io
import subprocess
import zipfile

import pytest

from harness import FIRST_PROBLEM, Errors, Visitor
from harness.actions.attempts import DIFFERENCE, EXACT_CHECKER


def packed(files, descriptor=None):
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as writer:
        for name, content in files.items():
            writer.writestr(name, content)
        if descriptor:
            writer.writestr("p.xml", f"<Problem>{descriptor}</Problem>".encode("cp1251"))
    return archive.getvalue()


def unpacked(answer):
    with zipfile.ZipFile(io.BytesIO(answer.content)) as reader:
        return {name: reader.read(name) for name in reader.namelist()}


def imported(answer, problem):
    return f"/problem-pid-{problem:x}" in (answer.location or "")


def test_a_problem_travels_with_its_checker_and_the_jurys_solutions(admin, user, tmp_path):
    admin.submit(FIRST_PROBLEM)
    user.submit(FIRST_PROBLEM, DIFFERENCE)
    package = admin.export_problem(FIRST_PROBLEM)
    assert package.headers["Content-Type"] == "application/octet-stream"
    (tmp_path / "a.zip").write_bytes(package.content)
    subprocess.run(["unzip", "-q", "a.zip"], cwd=tmp_path, check=True)
    assert [path.name for path in tmp_path.glob("*solver*")] == ["aplusb_solver_1.cpp"]

    copy = admin.create_problem("Empty")
    assert imported(admin.import_problem(copy, package.content), copy)
    assert admin.wait_for_verdict(copy) == "Accepted!"
    files = unpacked(package)
    assert unpacked(admin.export_problem(copy)) == files
    tests = {name.removeprefix("tests/"): content for name, content in files.items() if name.startswith("tests/")}
    assert tests and unpacked(admin.export_problem(copy, tests_only=True)) == tests


def test_an_archive_made_by_hand_replaces_only_what_it_brings(admin, tmp_path):
    def zipped(files, *options):
        folder = tmp_path / str(len(list(tmp_path.iterdir())))
        (folder / "tests").mkdir(parents=True)
        for name, text in files.items():
            (folder / name).write_bytes(text.encode("cp1251"))
        subprocess.run(["zip", "-qr", *options, "a.zip", "."], cwd=folder, check=True)
        return (folder / "a.zip").read_bytes()

    problem = admin.create_problem("Hand")
    bare = {"a.htm": "Add", "tests/01.in": "1\n", "tests/01.out": "2\n", "tests/02.in": "3", "check.cpp": EXACT_CHECKER}
    assert imported(admin.import_problem(problem, zipped(bare)), problem)
    assert unpacked(admin.export_problem(problem))["tests/hand_1_pattern.txt"] == b"2\r\n"

    descriptor = """<Problem><Statement lang="ru" src="Условие.htm"/><TestList inputmask="*.dat"/>
        <Contest><Name lang="ru">Новый</Name><Name lang="en"></Name></Contest><PreContest lang="ru">C</PreContest>
        <Figure n="2"><Image lang="ru" src="r"/></Figure><Figure n="2"><Image lang="en" src="e"/></Figure></Problem>"""
    described = {"p.xml": descriptor, "условие.htm": "Сложите", "1.dat": "5", "r": "GIF89a", "e": "BM-en"}
    answer = admin.import_problem(problem, zipped(described))
    assert imported(answer, problem) and "ps=1" in answer.location and "Новый" in admin.follow(answer)
    files = unpacked(admin.export_problem(problem))
    del files["hand.xml"]
    assert files == {"hand_ru.htm": "Сложите".encode("cp1251"), "hand_en.htm": b"Add", "tests/hand_1_input.txt": b"5",
                     "hand_image_ru_1.gif": b"GIF89a", "hand_image_en_1.bmp": b"BM-en",
                     "hand_checker_1.cpp": EXACT_CHECKER.encode()}
    assert admin.get(f"problemzipdownload-pid-{problem:x}?ps=1").form("testsonly")[0]["action"].endswith("-c_hand.zip")

    assert "ps=15" in admin.import_problem(problem, zipped(described)).location, "the contest is found this time"
    assert admin.import_problem(problem, zipped(bare, "-P", "secret")).message.startswith("Failed to extract file")


def test_a_refused_package_leaves_the_problem_as_it_was(site, admin):
    problem = admin.create_problem("Kept")
    admin.import_problem(problem, packed({"a.htm": "Add", "1.in": "1", "a.gif": "GIF89a", "check.cpp": EXACT_CHECKER}))
    before = unpacked(admin.export_problem(problem))
    sweeping = """<Name lang="en">Lost</Name><Figure/><TestList/><Judge/>
        <Contest><Name lang="en">Unborn</Name></Contest>"""
    damaged = packed({"1.dat": "intact"}, sweeping + '<TestList inputmask="*.dat"/>')
    cases = [
        (b"text", "Probably <b>&.zip is not an archive"),
        (packed({}, sweeping + '<Statement lang="en" src="<img a"/>'), "Statement file <img a is not found"),
        (damaged.replace(b"intact", b"broken"), "Failed to extract file 1.dat from"),
        (packed({"<i>.htm": "intact"}).replace(b"intact", b"broken"), "Failed to extract file <i>.htm from"),
    ]
    for archive, message in cases:
        page = admin.import_problem(problem, archive, name="C:\\<b>&.zip")
        assert message in page.message and "Attention!" in page

    for _ in range(2):
        admin.create_volume("Twin")
    ambiguous = packed({}, sweeping + '<Volume><Name lang="en">Twin</Name></Volume>')
    assert admin.import_problem(problem, ambiguous).error
    assert admin.import_problem(problem, b"").error == Errors.NO_FILE
    assert unpacked(admin.export_problem(problem)) == before
    assert "Unborn" not in admin.get("contestlist")


def test_a_ready_problem_takes_no_package(admin, guest):
    admin.problem_watch(FIRST_PROBLEM)
    page = admin.get(f"problemzipupload-pid-{FIRST_PROBLEM:x}")
    assert "in order to upload a zip-file" in page and not page.soup.find(id="m_zipfile")
    assert imported(admin.import_problem(FIRST_PROBLEM, packed({}, '<Name lang="en">Lost</Name>')), FIRST_PROBLEM)
    assert "aplusb.xml" in unpacked(admin.export_problem(FIRST_PROBLEM))

    assert guest.post(f"problemzipdownload-pid-{FIRST_PROBLEM:x}-a.zip").error == 0x206
    assert admin.post("problemzipdownload-pid-zz").error == Errors.PARSE
    assert admin.post("problemzipdownload-pid-fffff").error == Errors.NO_ROW


ENTRY_POINTS = """zipOpen zipOpen2 zipOpenNewFileInZip zipWriteInFileInZip zipCloseFileInZip zipClose unzOpen unzOpen2
    unzGetGlobalInfo unzGoToFirstFile unzGetCurrentFileInfo unzGoToNextFile unzLocateFile unzOpenCurrentFile
    unzReadCurrentFile unzCloseCurrentFile unzClose inflateInit2_ inflate inflateEnd""".split()


@pytest.fixture
def site_with_library(new_site):
    """Apache loads a library of minizip's name first, whose entry points open nothing."""

    def start(entry_points):
        site = new_site()
        library = site.directory / "libminizip.so.1"
        source = "".join(f"void* {name}(void) {{ return 0; }}" for name in entry_points)
        subprocess.run(["gcc", "-shared", "-fPIC", f"-Wl,-soname,{library.name}", "-o", library, "-xc", "-"],
                       input=source, text=True, check=True)
        library.chmod(0o755)
        site.start().stop()
        site.write("apache/local.conf", f"LoadFile {library}\n")
        return site.start()

    return start


def test_only_packages_need_the_zip_library(site_with_library):
    admin = Visitor.admin(site_with_library(ENTRY_POINTS[:-1]))
    problem = admin.create_problem("Empty")
    assert admin.export_problem(problem).error == Errors.NO_ZIP_LIBRARY
    assert admin.import_problem(problem, packed({"a.htm": "Add"})).error == Errors.NO_ZIP_LIBRARY
    assert admin.get(f"problemzipupload-pid-{problem:x}").error == Errors.NO_ZIP_LIBRARY


def test_an_export_that_fails_sends_no_archive(site_with_library):
    site = site_with_library(ENTRY_POINTS)
    assert Visitor.admin(site).export_problem(FIRST_PROBLEM).error == Errors.EXCEPTION
    assert "note=ZipAddEntry" in site.log()
    site.write("!produce.txt", "")
