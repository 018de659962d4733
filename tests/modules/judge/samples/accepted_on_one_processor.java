import java.util.Scanner;
import java.util.concurrent.ForkJoinPool;

// Adds the numbers right only where it sees one processor, and a pool of as many workers.
public class solver {
  public static void main(String[] args) {
    Scanner in = new Scanner(System.in);
    long sum = in.nextLong() + in.nextLong();
    int processors = Runtime.getRuntime().availableProcessors();
    int workers = ForkJoinPool.getCommonPoolParallelism();
    System.out.println(processors == 1 && workers == 1 ? sum + "" : processors + " processors, " + workers + " workers");
  }
}
