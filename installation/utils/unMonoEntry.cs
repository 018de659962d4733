// The entry of every C# program that the site builds. The compiler builds the program alone, so that it alone decides
// whether the program compiles and which Main is its entry; a second build wraps it, as a resource, in this entry,
// which gives the console windows-1251, the code page of all the site's texts and tests, and then starts it. The code
// page is written out here, since Mono's own, in a library of its own, took longer to load than a small program runs.
using System;
using System.IO;
using System.Reflection;
using System.Runtime.ExceptionServices;
using System.Text;

namespace VelmarionEntry {
  static class Entry {
    static int Main(string[] arguments) {
      Encoding text = new Windows1251();
      Console.InputEncoding = text;
      Console.OutputEncoding = text;

      MethodInfo main = Program().EntryPoint;
      try {
        object code = main.Invoke(null, main.GetParameters().Length == 0 ? null : new object[] {arguments});
        return code is int ? (int)code : Environment.ExitCode;
      } catch (TargetInvocationException error) {
        // Uncaught, the program's own exception ends it as it would have without this entry.
        ExceptionDispatchInfo.Capture(error.InnerException).Throw();
        throw;
      }
    }

    // The program's own file lies beside the entry, and loaded from there it has the location that Mono gives it by
    // itself, beside which a program may look for its files. A checker is kept as its entry alone, and loads from it.
    // File.Exists is not asked first: it makes Mono try whether file names tell letter case apart, with a file of its
    // own in the temporary directory.
    static Assembly Program() {
      string entry = typeof(Entry).Assembly.Location;
      try {
        return Assembly.LoadFrom(Path.ChangeExtension(Path.ChangeExtension(entry, null), ".exe"));
      } catch (FileNotFoundException) {
        return Assembly.Load(Image());
      }
    }

    static byte[] Image() {
      using (Stream stream = typeof(Entry).Assembly.GetManifestResourceStream("program")) {
        byte[] image = new byte[stream.Length];
        for (int done = 0, read; done < image.Length; done += read) {
          read = stream.Read(image, done, image.Length - done);
          if (read == 0) throw new EndOfStreamException("The program's image is cut short.");
        }
        return image;
      }
    }
  }

  // One byte for one character, as Mono's own code page gives them: a full-width Latin letter, digit or sign is written
  // as its ASCII twin, and any other character that the code page lacks as "?".
  sealed class Windows1251 : Encoding {
    // The bytes 0x80 to 0xBF; 0xC0 to 0xFF are А to я in order, and 0x98, which the code page leaves undefined, is
    // read and written as the control character of its number, so that every byte comes back as it was.
    const string High =
        "\u0402\u0403\u201A\u0453\u201E\u2026\u2020\u2021\u20AC\u2030\u0409\u2039\u040A\u040C\u040B\u040F" +
        "\u0452\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u0098\u2122\u0459\u203A\u045A\u045C\u045B\u045F" +
        "\u00A0\u040E\u045E\u0408\u00A4\u0490\u00A6\u00A7\u0401\u00A9\u0404\u00AB\u00AC\u00AD\u00AE\u0407" +
        "\u00B0\u00B1\u0406\u0456\u0491\u00B5\u00B6\u00B7\u0451\u2116\u0454\u00BB\u0458\u0405\u0455\u0457";
    const int Letters = 0x0410 - 0xC0;
    const int FullWidth = 0xFF01 - 0x21;

    public Windows1251() : base(1251) {}

    public override bool IsSingleByte {
      get { return true; }
    }

    public override int GetByteCount(char[] chars, int index, int count) { return count; }
    public override int GetCharCount(byte[] bytes, int index, int count) { return count; }
    public override int GetMaxByteCount(int charCount) { return charCount; }
    public override int GetMaxCharCount(int byteCount) { return byteCount; }

    public override int GetBytes(char[] chars, int charIndex, int charCount, byte[] bytes, int byteIndex) {
      for (int i = 0; i < charCount; ++i) bytes[byteIndex + i] = ByteOf(chars[charIndex + i]);
      return charCount;
    }

    public override int GetChars(byte[] bytes, int byteIndex, int byteCount, char[] chars, int charIndex) {
      for (int i = 0; i < byteCount; ++i) {
        int b = bytes[byteIndex + i];
        chars[charIndex + i] = b < 0x80 ? (char)b : b < 0xC0 ? High[b - 0x80] : (char)(b + Letters);
      }
      return byteCount;
    }

    static byte ByteOf(char c) {
      if (c < 0x80) return (byte)c;
      if (c >= '\u0410' && c <= '\u044F') return (byte)(c - Letters);
      if (c >= '\uFF01' && c <= '\uFF5E') return (byte)(c - FullWidth);
      int at = High.IndexOf(c);
      return at < 0 ? (byte)'?' : (byte)(0x80 + at);
    }
  }
}
