import java.util.Scanner;

public class solver {
  static class Pair {
    long a, b;
  }

  public static void main(String[] args) throws Exception {
    Scanner in = new Scanner(System.in);
    Pair pair = new Pair();
    pair.a = in.nextLong();
    pair.b = in.nextLong();
    System.out.println(in.nextLong());
  }
}
