import java.io.*;
import java.util.*;

public class solver {
  static BufferedReader in;
  static StringTokenizer words;

  static long next() throws IOException {
    while (words == null || !words.hasMoreTokens())
      words = new StringTokenizer(in.readLine());
    return Long.parseLong(words.nextToken());
  }

  public static void main(String[] args)
      throws IOException {
    in = new BufferedReader(
        new InputStreamReader(System.in));
    PrintWriter out = new PrintWriter(System.out);
    out.println(next() + next());
    out.flush();
  }
}
