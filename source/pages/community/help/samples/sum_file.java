import java.io.*;
import java.util.*;

public class solver {
  public static void main(String[] args)
      throws IOException {
    Scanner in =
        new Scanner(new FileReader("input.txt"));
    long a = in.nextLong();
    long b = in.nextLong();
    System.out.println(a + b);
  }
}
