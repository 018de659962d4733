raise ValueError("no arrow in windows-1251: \u2192")
