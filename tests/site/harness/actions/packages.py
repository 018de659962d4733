class PackageActions:
    def export_problem(self, problem, tests_only=False):
        """Returns the answer, whose content is the archive."""
        self.problem_watch(problem)
        return self.fill(f"problemzipdownload-pid-{problem:x}", testsonly="yes" if tests_only else None)

    def import_problem(self, problem, archive, name="problem.zip"):
        self.problem_watch(problem)
        return self.upload(f"problemzipupload-pid-{problem:x}", zipfile=(name, archive))
