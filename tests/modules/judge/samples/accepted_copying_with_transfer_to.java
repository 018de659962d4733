import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.RandomAccessFile;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.util.Scanner;

// Keeps a copy of its input and hands over its answer by transferTo, both times through output.txt.
public class solver {
  public static void main(String[] args) throws Exception {
    try (FileChannel input = new FileInputStream(FileDescriptor.in).getChannel();
        FileChannel output = new FileOutputStream(FileDescriptor.out).getChannel();
        FileChannel file = new RandomAccessFile("output.txt", "rw").getChannel()) {
      for (long done = 0; done < input.size(); ) done += input.transferTo(done, input.size() - done, file);
      Scanner scanner = new Scanner(new FileInputStream("output.txt"));
      long sum = scanner.nextLong() + scanner.nextLong();

      file.truncate(0);
      file.write(ByteBuffer.wrap((sum + "\n").getBytes(StandardCharsets.US_ASCII)), 0);
      for (long done = 0; done < file.size(); ) done += file.transferTo(done, file.size() - done, output);
    }
  }
}
